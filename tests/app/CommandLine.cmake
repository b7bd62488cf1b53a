# SPDX-License-Identifier: GPL-3.0-or-later
# pebblejar's command line itself: --version and --help print to stdout and exit
# with 0; a faulty command line prints one line to stderr, naming the option and
# pointing to --help, and exits with 2.
# -DPEBBLEJAR=<binary> -DVERSION=<the project's version>

# expect(<exit code> <stdout> <stderr> <arguments...>): the run's output must be exactly that.
function(expect code stdout stderr)
  execute_process(COMMAND ${PEBBLEJAR} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL code OR NOT out STREQUAL stdout OR NOT err STREQUAL stderr)
    message(FATAL_ERROR "pebblejar ${ARGN}: exited with ${rc} (not ${code}), printed\n"
                        "--- stdout\n${out}--- stderr\n${err}--- instead of\n"
                        "--- stdout\n${stdout}--- stderr\n${stderr}")
  endif()
endfunction()

expect(0 "pebblejar ${VERSION}\n" "" --version)
set(see "; see pebblejar --help\n")
expect(2 "" "pebblejar: unknown option --bogus${see}" --bogus)
expect(2 "" "pebblejar: unknown option --bogus${see}" --bogus --help)
expect(2 "" "pebblejar: --frames needs a value${see}" --headless --frames)
expect(2 "" "pebblejar: --size wants WIDTHxHEIGHT, for example 800x600${see}" --size 12)
expect(2 "" "pebblejar: --monkey runs headless: add --headless${see}" --monkey)

execute_process(COMMAND ${PEBBLEJAR} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^Usage: pebblejar \\[options\\]\n"
   OR NOT out MATCHES "\n  --version +print the version and exit\n")
  message(FATAL_ERROR "pebblejar --help exited with ${rc} and printed\n--- stdout\n${out}--- stderr\n${err}")
endif()
