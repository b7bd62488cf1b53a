# SPDX-License-Identifier: GPL-3.0-or-later
# tracked_files(<out> <root> <patterns...>): the files git tracks under <root>
# that match the patterns, relative to it; unset when <root> is no git checkout.
function(tracked_files out root)
  find_program(GIT git)
  set(rc 1)
  if(GIT)
    execute_process(COMMAND ${GIT} ls-files -- ${ARGN} WORKING_DIRECTORY ${root}
                    OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 0)
    unset(${out} PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\n" ";" files "${listed}")
  list(FILTER files EXCLUDE REGEX "^$")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()
