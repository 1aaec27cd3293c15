# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the trace tool once and compares its output with a committed trace.
#
#   cmake -DTRACE=<tool> -DARGS="<m k f u x0 v0 F w ticks>" -DGOLDEN=<file>
#         -DEXPECTED_STATUS=<exit status> [-DREQUIRED="<line>|<line>..."]
#         -P CompareTrace.cmake
#
# REQUIRED lists lines (or the starts of lines) that the output must contain
# whatever the committed trace says, so that a regenerated trace cannot drift
# from known figures.
cmake_minimum_required(VERSION 3.25)

# EMULATOR (optional): the command line that runs a tool built for another
# platform (qemu-aarch64, node, wine64).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${emulator} "${TRACE}" ${args}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors)

if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "oscillator-trace ${ARGS}: exit status ${status}, expected "
                      "${EXPECTED_STATUS}\n${errors}")
endif()

if(REQUIRED)
  string(REPLACE "|" ";" requiredLines "${REQUIRED}")
  foreach(line IN LISTS requiredLines)
    string(FIND "\n${actual}" "\n${line}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "oscillator-trace ${ARGS}: no line starting \"${line}\"")
    endif()
  endforeach()
endif()

file(READ "${GOLDEN}" expected)
if(NOT actual STREQUAL expected)
  string(REPLACE "\n" ";" actualLines "${actual}")
  string(REPLACE "\n" ";" expectedLines "${expected}")
  list(LENGTH actualLines actualCount)
  list(LENGTH expectedLines expectedCount)
  set(index 0)
  while(index LESS actualCount AND index LESS expectedCount)
    list(GET actualLines ${index} a)
    list(GET expectedLines ${index} e)
    if(NOT a STREQUAL e)
      break()
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(actualLine "(end of output)")
  set(expectedLine "(end of trace)")
  if(index LESS actualCount)
    list(GET actualLines ${index} actualLine)
  endif()
  if(index LESS expectedCount)
    list(GET expectedLines ${index} expectedLine)
  endif()
  math(EXPR lineNumber "${index} + 1")
  message(FATAL_ERROR "oscillator-trace ${ARGS} differs from ${GOLDEN} at line ${lineNumber}:\n"
                      "  got      ${actualLine}\n  expected ${expectedLine}")
endif()
