# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the trace tool with a refused value in each of the given parameters'
# places in turn and checks that every run is refused before any output:
# exit status 2, nothing on standard output, and a message naming the
# parameter, the reason and the value on standard error.
#
#   cmake -DTRACE=<tool> -DVALUES="<value>|<value>..." -DMESSAGE=<program>
#         [-DREASON="<reason>"] [-DPLACES="<place>|<place>..."]
#         -P RefusedArguments.cmake
#
# REASON defaults to "is not finite"; PLACES (0 for m to 7 for w) to every
# parameter.
cmake_minimum_required(VERSION 3.25)

# EMULATOR (optional): the command line that runs a tool built for another
# platform (qemu-aarch64, node, wine64).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

set(defaults 0.5 10 0 0 2 0 0 0)
set(names m k f u x0 v0 F w)
if(NOT REASON)
  set(REASON "is not finite")
endif()
if(PLACES)
  string(REPLACE "|" ";" places "${PLACES}")
else()
  set(places 0 1 2 3 4 5 6 7)
endif()
string(REPLACE "|" ";" values "${VALUES}")
set(failures "")
foreach(value IN LISTS values)
  foreach(place IN LISTS places)
    set(args ${defaults})
    list(REMOVE_AT args ${place})
    list(INSERT args ${place} "${value}")
    execute_process(
      COMMAND ${emulator} "${TRACE}" ${args} 3
      RESULT_VARIABLE status
      OUTPUT_VARIABLE output
      ERROR_VARIABLE errors)
    list(GET names ${place} name)
    string(FIND "${errors}" "${MESSAGE}: ${name} ${REASON}: \"${value}\"\n" position)
    if(NOT status STREQUAL "2" OR NOT output STREQUAL "" OR position EQUAL -1)
      string(APPEND failures
             "\n  ${args}: exit status ${status}, output \"${output}\", errors \"${errors}\"")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "oscillator-trace did not refuse:${failures}")
endif()
