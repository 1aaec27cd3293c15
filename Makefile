# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds, starts the program
#   make test  the same set-up, then the whole test suite
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure format clean

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@$(BUILD_DIR)/bin/wavorin

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
