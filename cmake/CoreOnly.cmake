# SPDX-License-Identifier: GPL-3.0-or-later
# What a build of the Qt-free parts alone needs that a cross compiler cannot
# take from the build machine as it is (see WAVORIN_CORE_ONLY at the top):
#
# - The header-only libraries from Debian's packages (nlohmann-json,
#   fast_float, dragonbox) are architecture-independent, but a cross
#   compiler must not search the build machine's /usr/include, which holds
#   its C library's headers too. They are copied under host-headers/ in the
#   build tree, in the same places below it as below /, and that folder is
#   added to the roots that find_package and find_path search.
# - GoogleTest is built from Debian's sources (googletest) with the target's
#   compiler.
set(WAVORIN_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(path IN ITEMS /usr/include/nlohmann /usr/include/fast_float
    /usr/include/dragonbox-1.1.3 /usr/share/cmake/nlohmann_json)
  if(EXISTS ${path})
    get_filename_component(parent ${path} DIRECTORY)
    file(COPY ${path} DESTINATION ${WAVORIN_HOST_HEADERS}${parent})
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${WAVORIN_HOST_HEADERS})
list(APPEND CMAKE_PREFIX_PATH /usr)

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # googletest's own build names its targets GTest::gtest, GTest::gmock, ...
endif()

# WebAssembly: C++ exceptions on, in everything (the model's faults are
# exceptions).
if(EMSCRIPTEN)
  # emscripten 3.1.6 runs node with --experimental-wasm-threads, which node 18
  # and later refuse.
  find_program(WAVORIN_NODE node REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WAVORIN_NODE})
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# wavorin_node_program(<target>...): WebAssembly programs run by node, as
# the tools and the tests are: the real file system (the tests read the
# committed traces), the exit status passed on, memory that grows, and the
# module inside the program's .js file (node 18 and later fetch a module
# file beside it by a URL, which a plain path is not), so that
# `node oscillator-trace.js ...` runs as is.
function(wavorin_node_program)
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1
      -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
  endforeach()
endfunction()
