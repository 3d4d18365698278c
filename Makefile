# The project's commands. Each first installs whatever Debian packages are missing.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize

.PHONY: deps configure build test bench run package

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD)

build: configure
	@cmake --build $(BUILD) -j

# Every test on the optimised build; then the unit and window tests once more with ASan and
# UBSan, where any report fails the run.
test: build
	@ctest --test-dir $(BUILD) --output-on-failure
	@cmake -S . -B $(SANITIZE_BUILD) -DTARVIK_SANITIZE=ON
	@cmake --build $(SANITIZE_BUILD) -j
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --label-exclude system

bench: configure
	@cmake --build $(BUILD) -j --target tarvik-bench

run: build
	@$(BUILD)/app/Tarvik

package: build
	@cd $(BUILD) && cpack
