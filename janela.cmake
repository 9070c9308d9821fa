# The window program. Its widgets live in a library so that the GUI tests drive the same code.
add_library(tirvano_janela STATIC
  app/Principal.cpp
  app/DiagramaCorte.cpp
  app/Programa.cpp
  app/GradeTexto.cpp
  app/Mensagens.cpp
  dados/Entrada1.cpp
  dados/Entrada2.cpp
  dados/Gerador.cpp
  ajuda/Conteudo.cpp
  ajuda/Sobre.cpp
  ajuda/SobreCriarArq.cpp
  recursos/tirvano.qrc
)
target_link_libraries(tirvano_janela PUBLIC tirvano_nucleo Qt6::Widgets)
target_compile_definitions(tirvano_janela PRIVATE TIRVANO_VERSAO="${PROJECT_VERSION}")
if(TARGET Qt6::Svg)
  target_link_libraries(tirvano_janela PUBLIC Qt6::Svg)
endif()

add_executable(tirvano app/Tirvano.cpp)
target_link_libraries(tirvano PRIVATE tirvano_janela)
install(TARGETS tirvano RUNTIME DESTINATION bin)

# Desktop menu entry and icon.
install(FILES recursos/tirvano.desktop DESTINATION share/applications)
install(FILES recursos/tirvano.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES recursos/tirvano.png DESTINATION share/icons/hicolor/256x256/apps)
