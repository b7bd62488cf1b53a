# SPDX-License-Identifier: GPL-3.0-or-later
# The app takes its language from the device at every start and stores it,
# whatever the stored settings held before: a Russian locale gives "ru", any
# other "en". -DAPP=<pebblejar> -DWORK_DIR=<scratch folder, emptied first>
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/settings.json "{\"currentLanguage\": \"de\", \"isPlaySfx\": 0}")

# expect_language(<code> <environment assignments...>)
function(expect_language code)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
                          ${ARGN} ${APP} --headless --gallery --frames 1 --seed 1 --data-dir ${WORK_DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exited with ${rc}:\n${out}\n${err}")
  endif()
  file(READ ${WORK_DIR}/settings.json stored)
  string(JSON language GET "${stored}" currentLanguage)
  string(JSON sfx GET "${stored}" isPlaySfx)
  if(NOT language STREQUAL code OR NOT sfx EQUAL 0)
    message(FATAL_ERROR "${ARGN}: stored ${stored}, not the language ${code} beside the switch")
  endif()
endfunction()

expect_language(ru LANG=ru_RU.UTF-8)
expect_language(en LANG=de_DE.UTF-8)
expect_language(ru LANG=C LC_MESSAGES=ru_UA.UTF-8)
expect_language(en LANG=C)
