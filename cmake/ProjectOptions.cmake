# SPDX-License-Identifier: GPL-3.0-or-later
# Flags for the project's own targets. Third-party code is not affected.
#
# -DWAVORIN_WERROR=ON turns the project's warnings into errors: the
# developers' and CI builds (make test, make sanitize, the presets) set it. It
# is off by default, so that a newer compiler's new warning does not break a
# user's or a packager's build.
option(WAVORIN_WERROR "Treat warnings in the project's own code as errors" OFF)

# wavorin_target_options(<target>) turns on the warnings (errors with
# WAVORIN_WERROR) and keeps the floating-point arithmetic exactly as written
# (no fused multiply-add).
function(wavorin_target_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${WAVORIN_WERROR}>:-Werror>
    -ffp-contract=off)
endfunction()

# wavorin_qt_free(<target>) fails the configuration when <target> links any
# Qt library. Together with Qt's include directories being reachable only
# through Qt's own targets, this keeps a Qt header out of the target.
function(wavorin_qt_free target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "Qt")
        message(FATAL_ERROR "${target} must not link Qt (found ${lib})")
      endif()
    endforeach()
  endif()
endfunction()

# -DWAVORIN_SANITIZE=ON builds every target, tests and tools included, with
# AddressSanitizer (which brings LeakSanitizer) and UndefinedBehaviorSanitizer.
# Any finding ends the process with an error. Run the suite with the
# environment that `make sanitize` sets (see the Makefile), which also names
# the leak suppressions in scripts/sanitizers/.
option(WAVORIN_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)
if(WAVORIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# -DWAVORIN_FUZZ=ON (clang only) compiles every target with libFuzzer's
# instrumentation, AddressSanitizer and UBSan, and adds the fuzz targets of
# fuzz/, which link the program's own libraries (`make fuzz`).
option(WAVORIN_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(WAVORIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
