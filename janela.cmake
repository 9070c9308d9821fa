# The window program. Its widgets live in a library so that the GUI tests drive the same code.
add_library(tirvano_janela STATIC
  app/Principal.cpp
  app/DiagramaCorte.cpp
)
target_link_libraries(tirvano_janela PUBLIC tirvano_nucleo Qt6::Widgets)
if(TARGET Qt6::Svg)
  target_link_libraries(tirvano_janela PUBLIC Qt6::Svg)
endif()

add_executable(tirvano app/Tirvano.cpp)
target_link_libraries(tirvano PRIVATE tirvano_janela)
install(TARGETS tirvano RUNTIME DESTINATION bin)
