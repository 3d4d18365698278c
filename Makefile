# The project's commands. Each first installs whatever Debian packages are missing.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
CROSS_BUILD ?= build-aarch64
ARMHF_BUILD ?= build-armhf
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = conversion parser number_text xsettings

.PHONY: deps configure build test bench startup-bench run package fuzz cross-package cross-test windows windows-test \
  web web-run web-test web-bench web-lighthouse release release-check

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
	@cmake --build $(BUILD) -j --target tarvik-bench tarvik-bench-soft tarvik-floor

# The start-up against its floor and the peers, in a bare, a GNOME-like and a KDE-like session.
startup-bench: bench
	@scripts/install-deps startup
	@sh bench/startup.sh

run: build
	@$(BUILD)/app/Tarvik

package: build
	@cd $(BUILD) && cpack

# Each fuzz target for FUZZ_SECONDS, from the corpus kept under tests/fuzz/corpus; what it
# finds goes to $(FUZZ_BUILD)/corpus (merge the interesting ones into tests/fuzz/corpus).
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DTARVIK_FUZZ=ON
	@cmake --build $(FUZZ_BUILD) -j --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

# Tarvik for arm64 and for armhf, each against Debian's Qt of its architecture (multiarch)
# with this machine's Qt tools, and its Debian package: $(CROSS_BUILD)/tarvik_0.1.0_arm64.deb,
# $(ARMHF_BUILD)/tarvik_0.1.0_armhf.deb.
define cross_package  # TOOLCHAIN BUILD_DIR
	@cmake -S . -B $(2) -DCMAKE_TOOLCHAIN_FILE=cmake/$(1).cmake
	@cmake --build $(2) -j
	@cd $(2) && cpack >/dev/null
endef
cross-package: build
	@scripts/install-deps cross
	$(call cross_package,aarch64-linux-gnu,$(CROSS_BUILD))
	$(call cross_package,arm-linux-gnueabihf,$(ARMHF_BUILD))

# Under qemu, for each: the core's tests (on the software float), the window's and the
# application's, the real program on Xvfb, the installed files and the package (lintian); the
# package installed into a scratch root; the probe against this machine's on random lines.
define cross_test  # BUILD_DIR DEBIAN_ARCH CPU EMULATOR
	@ctest --test-dir $(1) --output-on-failure
	@tests/e2e/scratch_install_test.sh $(1)/tarvik_*_$(2).deb $(3)
	@tests/probe_agree.sh $(BUILD)/probe-lines 200000 20261216 $(BUILD)/tarvik-probe -- tests/qemu_run.sh $(4) $(1)/tarvik-probe
endef
cross-test: cross-package
	$(call cross_test,$(CROSS_BUILD),arm64,aarch64,qemu-aarch64)
	$(call cross_test,$(ARMHF_BUILD),armhf,ARM,qemu-arm)

# Tarvik.exe for 64-bit Windows, built with mingw-w64 and this machine's build of the tools,
# with its installer and its portable zip, into $(WINDOWS_BUILD)/.
windows: build
	@scripts/install-deps windows
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
	  -DTARVIK_CORE_ONLY=OFF -DTARVIK_HOST_BUILD=$(abspath $(BUILD))
	@cmake --build $(WINDOWS_BUILD) -j

# Under Wine: the core's tests and the Windows probe against this machine's; the real program
# at 100 % and 200 %; the installer and the uninstaller.
windows-test: windows
	@tests/windows_test.sh $(WINDOWS_BUILD) $(BUILD)

# The page for the browser, built with emscripten and this machine's build of the tools: the
# static site in $(WEB_BUILD)/site/ and the probe for node, $(WEB_BUILD)/tarvik-probe.js.
web: build
	@scripts/install-deps web
	@cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DTARVIK_HOST_BUILD=$(abspath $(BUILD))
	@cmake --build $(WEB_BUILD) -j

# The site on this machine, for a browser here (a page opened as a file cannot run).
web-run: web
	@echo "Tarvik: http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The core's tests under node, the node probe against this machine's, the page in every engine
# (tests/web), and the page in Debian's Chromium with Orca (one Orca at a time: after make test's).
web-test: web
	@ctest --test-dir $(WEB_BUILD) --output-on-failure
	@tests/probe_agree.sh $(BUILD)/probe-lines 200000 20261216 $(BUILD)/tarvik-probe -- \
	  node $(WEB_BUILD)/tarvik-probe.js
	@tests/web/web_test.sh $(WEB_BUILD)/site
	@tests/e2e/orca_page_test.sh $(WEB_BUILD)/site

# The page's bytes, and its first frame against the least page with the same controls.
web-bench: web
	@WEB_BUILD=$(WEB_BUILD) bench/web_first_frame.sh

# Lighthouse's scores for the served page, as a phone and as a desktop (a benchmark, not a test).
web-lighthouse: web
	@WEB_BUILD=$(WEB_BUILD) bench/web_lighthouse.sh

# Every package of this commit into dist/, with SHA256SUMS (scripts/release): signed where
# SIGN_CERT and SIGN_KEY name the owner's Authenticode certificate and key (TIMESTAMP_URL a
# time-stamp server) and GPG_KEY an OpenPGP key.
release:
	@scripts/install-deps release
	@SIGN_CERT="$(SIGN_CERT)" SIGN_KEY="$(SIGN_KEY)" TIMESTAMP_URL="$(TIMESTAMP_URL)" GPG_KEY="$(GPG_KEY)" \
	  scripts/release dist

# The release built twice, from two clones, in other settings, and compared (scripts/release-check).
release-check:
	@scripts/install-deps release
	@scripts/release-check
