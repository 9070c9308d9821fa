# make run: install what is missing, build, start the window program.
# make test: install what is missing, build, run every test.
# make sanitizers: the core tests built with clang under AddressSanitizer and UBSan.
# make fuzz: each fuzz target for FUZZ_SEGUNDOS seconds (after make sanitizers' build).
BUILD ?= build
SAN ?= build-san
FUZZ_SEGUNDOS ?= 60
JOBS ?= $(shell nproc)
# Names as dpkg records them (a virtual name such as libqt6svg6-dev never shows as installed).
PACOTES = g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev \
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
          qt6-translations-l10n coinor-libcbc-dev
# The checking builds use clang and its libFuzzer and sanitizer runtimes.
PACOTES_SAN = clang libclang-rt-14-dev
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Sanitizer reports end the test that raised them; leaks are reported too, but for those inside
# the COIN-OR libraries (tests/lsan.supp).
SAN_AMBIENTE = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: all deps deps-san configure build run test bench sanitizers fuzz clean

all: build

# Installs the Debian packages of $(1) that are missing.
define instala
	@faltam=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || faltam="$$faltam $$p"; \
	done; \
	if [ -n "$$faltam" ]; then \
	  echo "Instalando:$$faltam"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$faltam; \
	fi
endef

deps:
	$(call instala,$(PACOTES))

deps-san: deps
	$(call instala,$(PACOTES_SAN))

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

$(SAN)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(SAN) -DCMAKE_BUILD_TYPE=Release -DTIRVANO_JANELA=OFF \
	  -DTIRVANO_FUZZ=ON

sanitizers: deps-san $(SAN)/CMakeCache.txt
	cmake --build $(SAN) -j $(JOBS)
	cd $(SAN) && $(SAN_AMBIENTE) ctest --output-on-failure -j $(JOBS)

fuzz: deps-san $(SAN)/CMakeCache.txt
	cmake --build $(SAN) -j $(JOBS) --target fuzz_leitura fuzz_metodos
	$(SAN_AMBIENTE) tests/fuzz/roda.sh $(SAN) $(FUZZ_SEGUNDOS)

clean:
	rm -rf $(BUILD) $(SAN)
