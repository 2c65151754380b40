# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `make help` lists every target with what it does: the lines starting with "##" below. Every
# target installs the Debian packages it needs that are missing.

BUILD_DIR  ?= build
BUILD_TYPE ?= Release
VARIANT    ?= w

# clang compiles every Linux tree (the programs, the tests, the sanitized tests, the fuzz targets
# and the benchmarks), one compiler for all; it compiles the tests faster than g++. lld links the
# tests (see cmake/BrindelTesting.cmake).
LINUX_CXX      := clang++
BUILD_PACKAGES := clang cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-tools-dev \
                  qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-liberation2 \
                  dpkg-dev lld
DEB_PACKAGES   := file
# The screen reader tests: Orca on a virtual X server with a window manager, the accessibility
# and session buses, a Czech locale made on the spot, and AT-SPI read from Debian's Python.
SCREENREADER_PACKAGES := orca openbox at-spi2-core dbus-daemon locales python3-gi \
                         gir1.2-atspi-2.0 x11-utils
TEST_PACKAGES  := desktop-file-utils appstream reuse lintian xvfb xauth xdotool python3 \
                  $(SCREENREADER_PACKAGES) $(DEB_PACKAGES)
SANITIZE_DIR   ?= build-sanitize
TEST_JOBS      ?= $(shell nproc)
SOURCE_DIRS    := app chart components containers demo objective tests bench tour web

.PHONY: all help deps configure build display run test fuzz format install tour bench deb deb-fresh

## make                    the same as make build
all: build

## make help               this list
help:
	@sed -n 's/^## //p' Makefile

## make deps               install the packages the build needs
deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

# The sources of each target joined into one, which reads the Qt headers they share once: a
# unity build, used by the build folder and the sanitized tree alike.
UNITY_BUILD := -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0

# With Debian's hardening flags, as the package is built, so that make test packs this tree.
## make configure          configure the build folder (BUILD_DIR, default build)
configure: deps
	@tools/configure.sh $(BUILD_DIR) -DCMAKE_CXX_COMPILER=$(LINUX_CXX) \
	    -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(UNITY_BUILD)

## make build              build both programs, the tests and the tour
build: configure
	@cmake --build $(BUILD_DIR)

display:
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
	$(error make run needs a graphical display, and DISPLAY or WAYLAND_DISPLAY is not set)
endif

## make run [VARIANT=r]    build, start Brindel_w (or Brindel_r)
run: display build
	@$(BUILD_DIR)/app/Brindel_$(VARIANT)

# The tests run twice: as built, then those that run our code again under the address,
# undefined-behaviour and leak sanitizers, in a build of the tests alone (without
# optimisation), made beside the plain tree and its tests (tools/run-tests.sh). The fuzz corpora
# are replayed in both; searching for new inputs is make fuzz.
## make test               build, run every test, then again those of our code under the
##                         sanitizers; the same inputs every run
test: configure
	@tools/install-deps.sh $(TEST_PACKAGES)
	@tools/install-clang.sh
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_CXX_COMPILER=$(LINUX_CXX) \
	    -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O0 -g1" $(UNITY_BUILD) -DBRINDEL_SANITIZE=ON \
	    >/dev/null
	@tools/run-tests.sh $(BUILD_DIR) $(SANITIZE_DIR) $(TEST_JOBS)

# FUZZ_SECONDS, given on the command line, reaches the script through the environment.
## make fuzz [FUZZ_SECONDS=n] [MONKEY_ACTIONS=n]   fuzz each fuzz target for n seconds
##                         (default 300) with new inputs, then the monkey with a new seed
fuzz: build
	@tools/install-clang.sh
	@tools/run-fuzzers.sh
	@BUILD_DIR=$(BUILD_DIR) tools/run-monkey.sh

## make format             apply .clang-format to every source file
format:
	@find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs clang-format -i

PREFIX ?= /usr/local

## make install [PREFIX=/usr/local]   build, install both programs with menu entries and icon
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

SEED     ?=
TOUR_DIR := $(if $(SEED),$(BUILD_DIR)/tour-lesson-$(SEED),docs/tour)

## make tour [SEED=N]      build, write pictures of one cycle of each program to docs/tour
##                         (lesson N's into build/tour-lesson-N, for slides of that lesson)
tour: build
	@rm -f $(TOUR_DIR)/*.png
	@$(BUILD_DIR)/tour/brindel-tour $(TOUR_DIR) $(if $(SEED),--seed $(SEED))

BENCH_DIR      ?= build-bench
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev

# The benchmarks time the programs as the package holds them, compiled as the build folder is.
## make bench              build in Release, print the benchmark table against its goals: the
##                         containers, each step's press, the law, start-up
bench:
	@tools/install-deps.sh $(BENCH_PACKAGES)
	@tools/configure.sh $(BENCH_DIR) -DCMAKE_CXX_COMPILER=$(LINUX_CXX) -DCMAKE_BUILD_TYPE=Release \
	    -DBRINDEL_BENCH=ON
	@cmake --build $(BENCH_DIR) --target bench_report
	@$(BENCH_DIR)/bench/bench_report

## make deb                pack brindel_<version>_<arch>.deb in the build folder, from the
##                         programs built there with Debian's hardening flags
deb: build
	@tools/install-deps.sh $(DEB_PACKAGES)
	@tools/build-deb.sh $(BUILD_DIR)
FRESH_DEBIAN_DIR ?=
## make deb-fresh          ... then install it into a minimal Debian 12 (debootstrap, as
##                         root) and start both programs there
deb-fresh: deb
	@tools/install-deps.sh debootstrap
	@tools/as-root.sh tools/deb-on-fresh-debian.sh $(BUILD_DIR)/brindel_*.deb $(FRESH_DEBIAN_DIR)
WINDOWS_DIR      ?= build-windows
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools \
                    qt6-tools-dev qt6-l10n-tools dpkg-dev zip
WINE_PACKAGES    := wine wine64 fonts-wine fonts-liberation2 xvfb xauth xdotool x11-utils \
                    imagemagick openbox dbus-daemon locales python3 python3-websockets

.PHONY: windows windows-test

## make windows            cross-build both programs for 64-bit Windows into
##                         dist/brindel-VERSION-windows-x64.zip; the first run also builds a
##                         static Qt, kept in ~/.cache/brindel
windows:
	@tools/install-deps.sh $(WINDOWS_PACKAGES)
	@windows/tools/build.sh $(WINDOWS_DIR)

## make windows-test       ... then run the tests, a tour and both programs under Wine,
##                         played against the Linux programs of the plain build
windows-test: windows build
	@tools/install-deps.sh $(WINE_PACKAGES)
	@xvfb-run -a -s "-screen 0 1280x1024x24" windows/tools/test.sh $(WINDOWS_DIR) $(BUILD_DIR)
WEB_DIR          ?= build-web
WEB_SITE         ?= dist/web
WEB_PORT         ?= 8000
WEB_PACKAGES     := emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-tools-dev \
                    qt6-l10n-tools qt6-translations-l10n fonts-liberation2 fonts-dejavu-core \
                    dpkg-dev python3 brotli bc patch librsvg2-bin
BROWSER_PACKAGES := chromium firefox-esr python3-websockets xvfb xauth xdotool

.PHONY: web web-serve web-test

## make web                build both programs for the browser (WebAssembly) into the page
##                         folder dist/web; the first run also builds Qt for the browser, kept
##                         in ~/.cache/brindel
web:
	@tools/install-deps.sh $(WEB_PACKAGES)
	@web/tools/build.sh $(WEB_DIR) $(WEB_SITE)

## make web-serve          ... then serve it on http://127.0.0.1:8000/ to try
web-serve: web
	@/usr/bin/python3 web/tools/serve.py $(WEB_SITE) $(WEB_PORT)

## make web-test           ... then play both programs in headless Chromium and Firefox against
##                         the desktop programs, by touch, under Orca, on five screens, offline
web-test: web build
	@tools/install-deps.sh $(BROWSER_PACKAGES)
	@web/tools/test.sh $(WEB_SITE) $(WEB_DIR) $(BUILD_DIR)
