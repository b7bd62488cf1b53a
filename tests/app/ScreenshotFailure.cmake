# SPDX-License-Identifier: GPL-3.0-or-later
# A screenshot that cannot be written whole makes pebblejar exit with 1 and say
# why, and leaves no cut-off picture: onto a full device, and past a file-size
# limit (as on a full disk), headless and from a window.
# -DAPP=<pebblejar> -DWORK_DIR=<scratch folder, emptied first>
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
find_program(PRLIMIT prlimit REQUIRED)
set(cut ${WORK_DIR}/cut.png)
set(limited ${PRLIMIT} --fsize=64)
set(window --windowed --size 320x240)

# expect_failure(<what> <picture file> <command...>)
function(expect_failure what picture)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          ${ARGN} --frames 2 --seed 1 --data-dir ${WORK_DIR}/settings --screenshot ${picture}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${what}: exited with ${rc}, not 1:\n${out}\n${err}")
  endif()
  if(NOT err MATCHES "Could not write screenshot ${picture}: ")
    message(FATAL_ERROR "${what}: no message says the screenshot failed:\n${err}")
  endif()
  if(NOT picture STREQUAL "/dev/full" AND EXISTS ${picture})
    message(FATAL_ERROR "${what}: the cut-off picture ${picture} was left behind")
  endif()
endfunction()

expect_failure("headless onto /dev/full" /dev/full ${APP} --headless)
expect_failure("window onto /dev/full" /dev/full ${APP} ${window})
expect_failure("headless past a 64-byte limit" ${cut} ${limited} ${APP} --headless)
expect_failure("window past a 64-byte limit" ${cut} ${limited} ${APP} ${window})
if(NOT EXISTS /dev/full)
  message(FATAL_ERROR "/dev/full was removed")
endif()
