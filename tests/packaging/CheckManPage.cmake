# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page formats without a warning from groff and man, and lexgrog
# finds its name line (what apropos and whatis show).
# Run: cmake -DMAN=<man> -DLEXGROG=<lexgrog> -DPAGE=<pebblejar.6> -P CheckManPage.cmake
cmake_minimum_required(VERSION 3.25)

set(ENV{MANWIDTH} 80)
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "man --warnings on ${PAGE} exited with ${rc}:\n${err}")
endif()
foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS FILES COPYRIGHT)
  if(NOT out MATCHES "\n${section}\n")
    message(FATAL_ERROR "${PAGE} has no ${section} section:\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "--headless")
  message(FATAL_ERROR "${PAGE} does not list the options:\n${out}")
endif()

execute_process(COMMAND ${LEXGROG} ${PAGE} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"pebblejar - ")
  message(FATAL_ERROR "lexgrog finds no name line in ${PAGE} (exit ${rc}):\n${out}${err}")
endif()
