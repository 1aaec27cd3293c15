# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sweep tool once and checks its exit status and output.
#
#   cmake -DSWEEP=<tool> -DARGS="<arguments>" -DEXPECTED_STATUS=<status>
#         [-DSTDOUT_MATCHES="<regex>|<regex>..."] [-DSTDERR_MATCHES="<regex>"]
#         [-DSAME_AS="<other arguments>"] [-DFIELDS=<count>] -P CheckSweep.cmake
#
# Every STDOUT_MATCHES regex must match some line of the output, in order;
# SAME_AS runs the tool again with other arguments and wants the same output;
# FIELDS wants every line to have that many comma-separated fields, a quoted
# field counting as one whatever it holds.
cmake_minimum_required(VERSION 3.25)

# EMULATOR (optional): the command line that runs a tool built for another
# platform (qemu-aarch64, node, wine64).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${emulator} "${SWEEP}" ${args}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors)

if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "oscillator-sweep ${ARGS}: exit status ${status}, expected "
                      "${EXPECTED_STATUS}\n${actual}${errors}")
endif()

if(STDOUT_MATCHES)
  string(REPLACE "|" ";" patterns "${STDOUT_MATCHES}")
  string(REPLACE "\n" ";" lines "${actual}")
  list(LENGTH lines lineCount)
  set(index 0)
  foreach(pattern IN LISTS patterns)
    set(found FALSE)
    while(index LESS lineCount)
      list(GET lines ${index} line)
      math(EXPR index "${index} + 1")
      if(line MATCHES "${pattern}")
        set(found TRUE)
        break()
      endif()
    endwhile()
    if(NOT found)
      message(FATAL_ERROR "oscillator-sweep ${ARGS}: no line (in order) matching "
                          "\"${pattern}\" in\n${actual}")
    endif()
  endforeach()
endif()

if(FIELDS)
  string(REPLACE "\n" ";" rows "${actual}")
  foreach(row IN LISTS rows)
    if(row STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "\"[^\"]*\"" "" bare "${row}")
    string(REGEX REPLACE "[^,]" "" commas "${bare}")
    string(LENGTH "${commas}" count)
    math(EXPR count "${count} + 1")
    if(NOT count EQUAL FIELDS)
      message(FATAL_ERROR "oscillator-sweep ${ARGS}: ${count} fields, not ${FIELDS}, in\n${row}")
    endif()
  endforeach()
endif()

if(STDERR_MATCHES AND NOT errors MATCHES "${STDERR_MATCHES}")
  message(FATAL_ERROR "oscillator-sweep ${ARGS}: error output does not match "
                      "\"${STDERR_MATCHES}\":\n${errors}")
endif()
if(EXPECTED_STATUS STREQUAL "2" AND NOT actual STREQUAL "")
  message(FATAL_ERROR "oscillator-sweep ${ARGS}: refused arguments but printed\n${actual}")
endif()

if(SAME_AS)
  separate_arguments(otherArgs UNIX_COMMAND "${SAME_AS}")
  execute_process(COMMAND ${emulator} "${SWEEP}" ${otherArgs} OUTPUT_VARIABLE other)
  if(NOT other STREQUAL actual)
    message(FATAL_ERROR "oscillator-sweep ${ARGS} and ${SAME_AS} differ:\n${actual}\n${other}")
  endif()
endif()
