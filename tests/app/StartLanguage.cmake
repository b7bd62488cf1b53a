# SPDX-License-Identifier: GPL-3.0-or-later
# The app takes its language from the device at every start and stores none
# of it; a parent's choice in the settings wins over the device, and a value
# that an earlier version wrote at a start (no "isLanguageChosen") is no choice.
# -DAPP=<pebblejar> -DWORK_DIR=<scratch folder, emptied first>

# expect_language(<settings JSON> <code> <environment assignments...>)
function(expect_language settings code)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  file(WRITE ${WORK_DIR}/settings.json "${settings}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
                          ${ARGN} ${APP} --headless --gallery --frames 1 --seed 1 --verbose
                          --data-dir ${WORK_DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exited with ${rc}:\n${out}\n${err}")
  endif()
  if(NOT err MATCHES "language: ${code} ")
    message(FATAL_ERROR "${settings} ${ARGN}: not the language ${code}:\n${err}")
  endif()
  file(READ ${WORK_DIR}/settings.json stored)
  if(NOT stored STREQUAL settings)
    message(FATAL_ERROR "${ARGN}: the start wrote the settings: ${stored}")
  endif()
endfunction()

set(old "{\"currentLanguage\": \"ru\", \"isPlaySfx\": 0}")
expect_language("${old}" de LANG=de_DE.UTF-8)
expect_language("${old}" en LANG=C)
expect_language("${old}" ru LANG=C LC_MESSAGES=ru_UA.UTF-8)
expect_language("${old}" ru LANGUAGE=xx:ru:de LANG=de_DE.UTF-8)
expect_language("${old}" pt_BR LANG=pt_PT.UTF-8)
expect_language("${old}" en LANG=tlh.UTF-8)
set(chosen "{\"currentLanguage\": \"ja\", \"isLanguageChosen\": 1}")
expect_language("${chosen}" ja LANG=de_DE.UTF-8)
expect_language("${chosen}" ja LANG=C)
