# SPDX-License-Identifier: GPL-3.0-or-later
# The app's menu and play scene run headless by pebblejar with scripted taps.
# -DPEBBLEJAR=<binary> -DWORK=<scratch folder>
#   -DCHECK=rate: Parents asks the gate's question (logged with --verbose); a
#     wrong answer leaves the parents' screen shut, the right one opens it,
#     and "Rate the app" there opens the store page exactly once.
#   -DCHECK=switches: music off is stored at once in the data folder, and a
#     second run with that folder shows the parents' screen otherwise than a
#     run with fresh settings.
#   -DCHECK=roundtrip: menu, play, menu (the adult hold), play, menu, and the
#     hold in the menu quits; every scene is logged and the run exits with 0
#     (with no report from the sanitizers in the test build).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(env ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES LANG=en_US.UTF-8)
set(args --headless --start menu --seed 1)
set(to_lock "20 tap @Menu/Main/Parents\n")

# Runs pebblejar with the script `text` (and further arguments); sets rc, out and err.
function(run name text)
  file(WRITE ${WORK}/${name}.txt "${text}")
  execute_process(COMMAND ${env} ${PEBBLEJAR} ${args} --script ${WORK}/${name}.txt ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exited with ${code}:\n${output}\n${error}")
  endif()
  if(error MATCHES "Sanitizer|runtime error")
    message(FATAL_ERROR "${name}: the sanitizers reported:\n${error}")
  endif()
  set(out "${output}" PARENT_SCOPE)
  set(err "${error}" PARENT_SCOPE)
endfunction()

function(count_matches regex text var)
  string(REGEX MATCHALL "${regex}" found "${text}")
  list(LENGTH found n)
  set(${var} ${n} PARENT_SCOPE)
endfunction()

# The gate's question for this seed, from a run that only opens it; the same
# seed and taps ask the same question again.
run(question "${to_lock}" --frames 40 --verbose --data-dir ${WORK}/question)
if(NOT err MATCHES "lock: question ([2-9])\\+([2-9])=")
  message(FATAL_ERROR "no question was logged:\n${err}")
endif()
math(EXPR right "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
string(SUBSTRING ${right} 0 1 tens)
string(SUBSTRING ${right} 1 1 ones)
set(to_parents "${to_lock}60 tap @Menu/Lock/Keys/Key${tens}\n70 tap @Menu/Lock/Keys/Key${ones}\n80 tap @Menu/Lock/OK\n")

if(CHECK STREQUAL "rate")
  # The second digit one off.
  math(EXPR off "(${ones} + 1) % 10")
  run(wrong "${to_lock}60 tap @Menu/Lock/Keys/Key${tens}\n70 tap @Menu/Lock/Keys/Key${off}\n80 tap @Menu/Lock/OK\n110 tap @Menu/Lock/Back\n"
      --frames 160 --verbose --data-dir ${WORK}/wrong)
  if(err MATCHES "menu: front Parents")
    message(FATAL_ERROR "the wrong answer ${tens}${off} to ${right} opened the parents' screen:\n${err}")
  endif()
  run(right "${to_parents}110 tap @Menu/Parents/Rate\n150 tap @Menu/Parents/Rate\n"
      --frames 200 --verbose --data-dir ${WORK}/right)
  count_matches("pebblejar: opened [^\n]*" "${out}" opened)
  if(NOT opened EQUAL 2 OR NOT out MATCHES "pebblejar: opened market://details\\?id=com\\.lumowick\\.pebblejar\n")
    message(FATAL_ERROR "each tap on Rate did not open the store page once:\n${out}")
  endif()
elseif(CHECK STREQUAL "switches")
  run(off "${to_parents}110 tap @Menu/Parents/Music\n" --frames 120 --data-dir ${WORK}/stored)
  file(READ ${WORK}/stored/settings.json stored)
  if(NOT stored MATCHES "\"isPlayMusic\": *0")
    message(FATAL_ERROR "music off was not stored:\n${stored}")
  endif()
  run(stored "${to_parents}" --frames 130 --data-dir ${WORK}/stored --screenshot ${WORK}/stored.png)
  run(fresh "${to_parents}" --frames 130 --data-dir ${WORK}/fresh --screenshot ${WORK}/fresh.png)
  file(SHA256 ${WORK}/stored.png stored_shot)
  file(SHA256 ${WORK}/fresh.png fresh_shot)
  if(stored_shot STREQUAL fresh_shot)
    message(FATAL_ERROR "the parents' screen looks the same with the music stored off")
  endif()
elseif(CHECK STREQUAL "roundtrip")
  set(hold_from_100 "100 key leftctrl down\n100 key q down\n290 key q up\n290 key leftctrl up\n")
  set(script "20 tap @Menu/Main/Play\n${hold_from_100}330 tap @Menu/Main/Play\n")
  string(APPEND script "400 key leftctrl down\n400 key q down\n590 key q up\n590 key leftctrl up\n")
  string(APPEND script "640 key leftctrl down\n640 key q down\n")
  run(roundtrip "${script}" --frames 2000 --verbose --data-dir ${WORK}/roundtrip)
  string(REGEX MATCHALL "scene: [a-z]+" scenes "${err}")
  if(NOT scenes STREQUAL "scene: menu;scene: play;scene: menu;scene: play;scene: menu")
    message(FATAL_ERROR "the scenes shown were \"${scenes}\":\n${err}")
  endif()
  # Quit by the hold in the menu, three seconds after it began: not at the frame limit.
  if(NOT out MATCHES "pebblejar: 8[0-9][0-9] frames")
    message(FATAL_ERROR "the hold in the menu did not quit:\n${out}")
  endif()
else()
  message(FATAL_ERROR "CHECK must be rate, switches or roundtrip")
endif()
