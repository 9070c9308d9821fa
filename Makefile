# make run: install what is missing, build, start the window program.
# make test: install what is missing, build, run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
PACOTES = g++ cmake make qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev \
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
          qt6-translations-l10n coinor-libcbc-dev pkg-config
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@faltam=""; for p in $(PACOTES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || faltam="$$faltam $$p"; \
	done; \
	if [ -n "$$faltam" ]; then \
	  echo "Instalando:$$faltam"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$faltam; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tirvano

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench_tirvano

clean:
	rm -rf $(BUILD)
