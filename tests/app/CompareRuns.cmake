# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same seeded headless command twice and fails unless both runs exit 0
# and print the same lines, byte for byte. -DCOMMAND=<binary;args...>
foreach(run 1 2)
  execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE rc${run})
  if(NOT rc${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${rc${run}}:\n${out${run}}\n${err${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the two runs differ:\n--- first\n${out1}\n--- second\n${out2}")
endif()
message(STATUS "both runs printed:\n${out1}")
