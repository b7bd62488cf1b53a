# The menu run headless by pebblejar itself. -DPEBBLEJAR=<binary> -DWORK=<scratch folder>
#   -DCHECK=languages: a German device shows the English captions (the picture
#     is byte-identical to the English one), a Russian device the Russian ones.
#   -DCHECK=script: a script that taps Parents (the gate comes) and then Back
#     logs the screen in front each time it changes.
file(MAKE_DIRECTORY ${WORK})
set(args --headless --start menu --seed 1 --frames 60)
# Only LANG speaks: the variables read before it are cleared.
set(env ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES)

if(CHECK STREQUAL "languages")
  foreach(lang en_US de_DE ru_RU)
    execute_process(COMMAND ${env} LANG=${lang}.UTF-8 ${PEBBLEJAR} ${args} --screenshot ${WORK}/${lang}.png
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "LANG=${lang}.UTF-8 exited with ${rc}:\n${err}")
    endif()
    file(SHA256 ${WORK}/${lang}.png ${lang})
  endforeach()
  if(NOT de_DE STREQUAL en_US)
    message(FATAL_ERROR "a German device does not see the English menu")
  endif()
  if(ru_RU STREQUAL en_US)
    message(FATAL_ERROR "a Russian device sees the English menu")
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
else()
  message(FATAL_ERROR "CHECK must be languages or script")
endif()
