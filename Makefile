# The project's commands. Each first installs whatever Debian packages are missing.
BUILD ?= build

.PHONY: deps configure build test bench run package

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD)

build: configure
	@cmake --build $(BUILD) -j

test: build
	@ctest --test-dir $(BUILD) --output-on-failure

bench: configure
	@cmake --build $(BUILD) -j --target tarvik-bench

run: build
	@$(BUILD)/app/Tarvik

package: build
	@cd $(BUILD) && cpack
