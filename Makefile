# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds the program alone, starts it
#   make test  the same set-up, builds everything, then runs the whole test suite
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build program deps configure format clean package sanitize fuzz long-run

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the program, the tests, the benchmarks and the test tools.
build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The program and what it needs, nothing else: a quick first start.
program: configure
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

# The Debian package wavorin_<version>_<arch>.deb, in $(BUILD_DIR).
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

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
	@cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS)
	@fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

# An hour of simulated motion through the window's timer, watching memory.
long-run: build
	@cd $(BUILD_DIR) && ctest -C LongRun -L long_run --output-on-failure

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
