# SPDX-License-Identifier: GPL-3.0-or-later
# A window run with no display to open it on: one line, exit 1, and no wait
# for the one-toy lock, which another process holds meanwhile.
# -DPEBBLEJAR=<binary> -DFLOCK=<flock> -DWORK=<scratch folder>
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FLOCK} ${WORK}/pebblejar.lock
                        ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                        ${PEBBLEJAR} --frames 1 --data-dir ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "pebblejar: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); use --headless for runs without a screen\n")
if(NOT rc EQUAL 1 OR NOT err STREQUAL expected)
  message(FATAL_ERROR "exited with ${rc}, saying:\n${err}${out}")
endif()
