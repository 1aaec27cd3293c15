# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# wavorin_test(<name> SOURCES <files...> LIBS <libs...>): a plain GoogleTest
# suite with GoogleTest's own main. Each of its tests is a test of CTest's;
# in a cross build, where every start goes through an emulator (qemu, node,
# wine), the whole suite is one test of CTest's instead.
function(wavorin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  wavorin_target_options(${name})
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
