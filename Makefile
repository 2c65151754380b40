# make run [VARIANT=r]   install what is missing, build, start Brindel_w (or Brindel_r)
# make test              install what is missing, build, run every test (also under the
#                        sanitizers and the fuzzers)
# make format            apply .clang-format to every source file
# make install [PREFIX=/usr/local]   build, install both programs with menu entries and icon
# make tour              build, write pictures of one cycle of each program to docs/tour

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
VARIANT    ?= w

BUILD_PACKAGES := g++ cmake ninja-build qt6-base-dev fonts-dejavu-core fonts-liberation2
TEST_PACKAGES  := desktop-file-utils appstream clang libclang-rt-14-dev
SANITIZE_DIR   ?= build-sanitize
SOURCE_DIRS    := app chart components containers objective tests bench tour

.PHONY: all deps configure build display run test format install tour bench

all: build

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

display:
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
	$(error make run needs a graphical display, and DISPLAY or WAYLAND_DISPLAY is not set)
endif

run: display build
	@$(BUILD_DIR)/app/Brindel_$(VARIANT)

# The tests run three ways: as built, again under the address, undefined-behaviour and leak
# sanitizers, and the text-to-integer conversion and the integer prompt under the fuzzers.
test: build
	@tools/install-deps.sh $(TEST_PACKAGES)
	@ctest --test-dir $(BUILD_DIR) --output-on-failure
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDEL_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR)
	@ctest --test-dir $(SANITIZE_DIR) --output-on-failure
	@tools/run-fuzzers.sh

format:
	@find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs clang-format -i

PREFIX ?= /usr/local

install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

TOUR_DIR := docs/tour

tour: build
	@rm -f $(TOUR_DIR)/*.png
	@$(BUILD_DIR)/tour/brindel-tour $(TOUR_DIR)

# make bench             install what is missing, build in Release, print the benchmark table:
# the containers at large sizes, each step's press, and start-up against an empty QWidget.
BENCH_DIR      ?= build-bench
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev

bench:
	@tools/install-deps.sh $(BENCH_PACKAGES)
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) --target bench_report
	@$(BENCH_DIR)/bench/bench_report

# make windows           cross-build both programs for 64-bit Windows into
#                        dist/brindel-VERSION-windows-x64.zip; the first run also builds a
#                        static Qt (about 30 minutes), kept in ~/.cache/brindel
# make windows-test      ... then run the tests, a tour and both programs under Wine
WINDOWS_DIR      ?= build-windows
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools \
                    dpkg-dev zip
WINE_PACKAGES    := wine wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool imagemagick

.PHONY: windows windows-test

windows:
	@tools/install-deps.sh $(WINDOWS_PACKAGES)
	@tools/windows/build.sh $(WINDOWS_DIR)

windows-test: windows
	@tools/install-deps.sh $(WINE_PACKAGES)
	@xvfb-run -a -s "-screen 0 1280x1024x24" tools/windows/test.sh $(WINDOWS_DIR)
