# SPDX-License-Identifier: GPL-3.0-or-later
# The menu run headless by pebblejar itself. -DPEBBLEJAR=<binary> -DWORK=<scratch folder>
#   -DCHECK=languages: a German device shows the German menu, a Russian device
#     the Russian one and a device in a language the toy does not ship
#     (Klingon) the English one, byte for byte.
#   -DCHECK=script: a script that taps Parents (the gate comes) and then Back
#     logs the screen in front each time it changes.
#   -DCHECK=monkey: a minute of a toddler's taps at the menu passes the gate
#     never, changes no setting, opens no link, does not quit, and reaches
#     play within ten seconds of the start.
file(MAKE_DIRECTORY ${WORK})
set(args --headless --start menu --seed 1 --frames 60)
# Only LANG speaks: the variables read before it are cleared.
set(env ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES)

if(CHECK STREQUAL "languages")
  foreach(lang en_US de_DE ru_RU tlh_001)
    execute_process(COMMAND ${env} LANG=${lang}.UTF-8 ${PEBBLEJAR} ${args} --screenshot ${WORK}/${lang}.png
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "LANG=${lang}.UTF-8 exited with ${rc}:\n${err}")
    endif()
    file(SHA256 ${WORK}/${lang}.png ${lang})
  endforeach()
  if(de_DE STREQUAL en_US OR ru_RU STREQUAL en_US OR de_DE STREQUAL ru_RU)
    message(FATAL_ERROR "English, German and Russian devices do not see three menus")
  endif()
  if(NOT tlh_001 STREQUAL en_US)
    message(FATAL_ERROR "a device in a language the toy does not ship does not see the English menu")
  endif()
elseif(CHECK STREQUAL "script")
  file(WRITE ${WORK}/script.txt "# Parents, then Back once the gate is up\n20 tap @Menu/Main/Parents\n50 tap @Menu/Lock/Back\n")
  execute_process(COMMAND ${env} LANG=en_US.UTF-8 ${PEBBLEJAR} ${args} --frames 90 --verbose
                          --script ${WORK}/script.txt
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exited with ${rc}:\n${err}")
  endif()
  string(REGEX MATCHALL "menu: front [A-Za-z]+" fronts "${err}")
  if(NOT fronts STREQUAL "menu: front Lock;menu: front Main")
    message(FATAL_ERROR "the screens in front were \"${fronts}\":\n${err}")
  endif()
elseif(CHECK STREQUAL "monkey")
  execute_process(COMMAND ${env} LANG=en_US.UTF-8 ${PEBBLEJAR} --headless --monkey --start menu
                          --seed 3 --frames 3600
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exited with ${rc}:\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "gate opened [1-9][0-9]* times, [^;]*passed 0 times; 0 setting changes, 0 links opened, 0 quits; play first reached after ([0-9.]+) s")
    message(FATAL_ERROR "the toddler got past the gate, or never to it, or not to play:\n${out}")
  endif()
  if(CMAKE_MATCH_1 GREATER 10)
    message(FATAL_ERROR "play came only after ${CMAKE_MATCH_1} s:\n${out}")
  endif()
else()
  message(FATAL_ERROR "CHECK must be languages, script or monkey")
endif()
