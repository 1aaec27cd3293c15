# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what running needs, builds the program alone, starts it
#   make test  installs what testing needs, builds everything, runs the test suite
# and one makes the Debian package:
#   make package   $(BUILD_DIR)/wavorin_<version>_<arch>.deb
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build program deps deps-run configure format clean package sanitize fuzz \
	long-run cross-test web serve-web web-test web-bench web-deps

# The Debian packages of every section of scripts/debian-packages.txt.
deps:
	@scripts/install-deps run test package

deps-run:
	@scripts/install-deps run

# A developer's build: the tests and benchmarks too, warnings as errors.
configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	  -DWAVORIN_WERROR=ON >/dev/null

# Everything: the program, the tests, the benchmarks and the test tools.
build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The program and what it needs, nothing else: a quick first start, with
# neither GoogleTest nor Google Benchmark installed.
program: deps-run
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target wavorin

run: program
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "Wavorin is built, but there is no display to show its window on (DISPLAY is not set)."; \
	  echo "Start it from a desktop session, or under Xvfb: xvfb-run -a $(BUILD_DIR)/bin/wavorin"; \
	  exit 1; \
	fi
	@$(BUILD_DIR)/bin/wavorin

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

# The Debian package wavorin_<version>_<arch>.deb, in $(BUILD_DIR), built by
# debhelper (debian/) from a copy of the source tree without the tests.
package:
	@scripts/install-deps run package
	@scripts/build-deb $(BUILD_DIR)

# The whole suite built and run with AddressSanitizer, LeakSanitizer and
# UBSan in build-asan/ (CMakePresets.json, preset "sanitize").
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize --parallel $(JOBS)
	@ctest --preset sanitize --parallel $(JOBS)

# libFuzzer runs of the fuzz targets (fuzz/), FUZZ_SECONDS each.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 3600
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DWAVORIN_FUZZ=ON \
	  -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS) --target fuzz_numio fuzz_format fuzz_lesson
	@fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# An hour of simulated motion through the window's timer, watching memory.
long-run: build
	@cd $(BUILD_DIR) && ctest -C LongRun -L long_run --output-on-failure

# The same bits on 64-bit ARM (qemu), WebAssembly (node) and 64-bit Windows
# (wine) as on x86-64: the core, its tests and the tools built for each in
# build-cross/<platform> and run there (scripts/cross-test).
CROSS_DIR ?= build-cross
cross-test: configure
	@scripts/install-deps cross
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target oscillator-trace oscillator-sweep
	@CROSS_DIR=$(CROSS_DIR) JOBS=$(JOBS) scripts/cross-test $(BUILD_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)

# The page in the browser (web/): the core as WebAssembly, built by CMake
# with emscripten in $(WEB_WASM) (the Qt-free parts and src/web's module,
# wavorin_page), and the front end bundled by esbuild into $(BUILD_DIR)/web,
# a static folder. The WebAssembly build is the one `make cross-test` tests
# the core in (the same compiler and options), so the core is compiled once.
WEB_DIR := $(BUILD_DIR)/web
WEB_WASM := $(CROSS_DIR)/wasm
WEB_PORT ?= 8000
# emscripten's JavaScript tools find Debian's node modules (acorn) there.
WEB_ENV := NODE_PATH=/usr/share/nodejs

web-deps:
	@scripts/install-deps web
	@cd web && npm ci --no-audit --no-fund >/dev/null

web/node_modules/.package-lock.json: web/package-lock.json
	@$(MAKE) --no-print-directory web-deps

$(WEB_WASM)/CMakeCache.txt:
	@scripts/install-deps web
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_WASM) -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DWAVORIN_WERROR=ON >/dev/null

web: web/node_modules/.package-lock.json $(WEB_WASM)/CMakeCache.txt
	@scripts/install-deps web
	@$(WEB_ENV) MAKEFLAGS= cmake --build $(WEB_WASM) --parallel 2 --target wavorin_page
	@cd web && node scripts/build.mjs .. ../$(WEB_WASM)/page/wavorin-core.js ../$(WEB_DIR)
	@echo "The page is in $(WEB_DIR)/"

# Serves the page on this machine only; Ctrl+C ends it.
serve-web: web
	@echo "Wavorin in the browser: http://localhost:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

# The page's tests in headless chromium.
web-test: web
	@cd web && WAVORIN_WEB_DIR=../$(WEB_DIR) node --test --test-concurrency=1 test/*.test.mjs

# The page's speed and size (not a test): a tick's median cost, the first
# paint from localhost and the bytes transferred.
web-bench: web
	@cd web && WAVORIN_WEB_DIR=../$(WEB_DIR) node bench/bench.mjs
