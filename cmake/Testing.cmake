# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# wavorin_test(<name> SOURCES <files...> LIBS <libs...>): a plain GoogleTest
# suite with GoogleTest's own main. Each of its tests is a test of CTest's;
# in a cross build, where every start goes through an emulator (qemu, node,
# wine), the suite is four tests of CTest's instead, each a shard of
# GoogleTest's (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX), for ctest --parallel
# to spread.
function(wavorin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  wavorin_target_options(${name})
  if(CMAKE_CROSSCOMPILING)
    foreach(shard RANGE 3)
      add_test(NAME ${name}_shard_${shard} COMMAND ${name})
      set_tests_properties(${name}_shard_${shard} PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=4;GTEST_SHARD_INDEX=${shard}")
    endforeach()
    if(EMSCRIPTEN)
      target_link_options(${name} PRIVATE
        "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/NodeEnvironment.js")
    endif()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
