#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project with BUILD_TESTING=OFF while GoogleTest, Google
# Benchmark and Qt Test cannot be found, and checks that the build it would
# run makes the program, its tools and their data, and no test, benchmark or
# test tool. (.ci/run and the Debian package build such a tree in full.)
#
#   no-tests-configure-test.sh <source-dir> <scratch-dir>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <source-dir> <scratch-dir>" >&2
  exit 2
fi
source=$1
scratch=$2
rm -rf "$scratch"
if ! cmake -S "$source" -B "$scratch" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$scratch.log" 2>&1; then
  cat "$scratch.log"
  echo "FAIL: the configure step needs a test library"
  exit 1
fi
targets=$(cmake --build "$scratch" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' | sort)
failures=0
for wanted in wavorin oscillator-trace oscillator-sweep; do
  if ! grep -qx -- "$wanted" <<<"$targets"; then
    echo "FAIL: no target $wanted"
    failures=$((failures + 1))
  fi
done
unwanted=$(grep -E '_test$|_bench$|^tick_work$|^xwin-probe$|^wavorin_gui_test_main$' <<<"$targets")
if [ -n "$unwanted" ]; then
  echo "FAIL: test targets without BUILD_TESTING:" $unwanted
  failures=$((failures + 1))
fi
if [ -n "$(ctest --test-dir "$scratch" -N | grep 'Test *#')" ]; then
  echo "FAIL: tests are registered without BUILD_TESTING"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "ok: $(wc -l <<<"$targets") targets, none of them a test"
rm -rf "$scratch" "$scratch.log"
[ "$failures" -eq 0 ]
