# make run [VARIANT=r]   install what is missing, build, start Brindel_w (or Brindel_r)
# make test              install what is missing, build, run every test
# make format            apply .clang-format to every source file

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
VARIANT    ?= w

BUILD_PACKAGES := g++ cmake ninja-build qt6-base-dev fonts-dejavu-core fonts-liberation2
SOURCE_DIRS    := app chart components containers objective tests bench

.PHONY: all deps configure build display run test format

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

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure

format:
	@find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs clang-format -i
