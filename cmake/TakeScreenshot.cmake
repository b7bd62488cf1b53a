# SPDX-License-Identifier: GPL-3.0-or-later
# Takes one screenshot with the headless toy for the software centre. An
# autoplay stopped by --frames before its cycle of play modes ends exits with 3
# and says so; that is taken as done when no play rule broke and the picture
# was written. Every other failure fails the build.
# Run: cmake -DAPP=<pebblejar> -DOUT=<png> -DSETTINGS=<folder> "-DARGS=--headless;..." -P TakeScreenshot.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE ${OUT})
# The software centre's screenshots are the English toy, whatever the builder's language.
unset(ENV{LANGUAGE})
set(ENV{LC_ALL} C)
execute_process(COMMAND ${APP} ${ARGS} --data-dir ${SETTINGS} --screenshot ${OUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(unfinished_cycle FALSE)
if(rc EQUAL 3 AND err MATCHES "cycles of the play modes within" AND out MATCHES " 0 broken play rules")
  set(unfinished_cycle TRUE)
endif()
if(NOT (rc EQUAL 0 OR unfinished_cycle) OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "the screenshot ${OUT} failed (exit ${rc}):\n${out}\n${err}")
endif()
