# SPDX-License-Identifier: GPL-3.0-or-later
# Runs pebblejar headless with a script written from SCRIPT (lines joined by ;).
#   -DEXPECT=differs: the screenshot must differ from the same run without the script.
#   -DEXPECT=refused: the run must exit with 2 and name MESSAGE on stderr.
# -DPEBBLEJAR=<binary> -DWORK=<scratch folder>
file(MAKE_DIRECTORY ${WORK})
string(REPLACE ";" "\n" lines "${SCRIPT}")
file(WRITE ${WORK}/script.txt "${lines}\n")
set(args --headless --seed 7 --frames 90)
if(EXPECT STREQUAL "differs")
  execute_process(COMMAND ${PEBBLEJAR} ${args} --screenshot ${WORK}/plain.png RESULT_VARIABLE rc1)
  execute_process(COMMAND ${PEBBLEJAR} ${args} --script ${WORK}/script.txt --screenshot ${WORK}/scripted.png
                  RESULT_VARIABLE rc2)
  if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "the runs exited with ${rc1} and ${rc2}")
  endif()
  file(SHA256 ${WORK}/plain.png plain)
  file(SHA256 ${WORK}/scripted.png scripted)
  if(plain STREQUAL scripted)
    message(FATAL_ERROR "the scripted input changed nothing on the screen")
  endif()
else()
  execute_process(COMMAND ${PEBBLEJAR} ${args} --script ${WORK}/script.txt RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "exited with ${rc}, not 2:\n${err}")
  endif()
  string(FIND "${err}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr does not say \"${MESSAGE}\":\n${err}")
  endif()
endif()
