# SPDX-License-Identifier: GPL-3.0-or-later
# -DCHECK=template: a fresh extraction equals po/pebblejar.pot (else run the
#   pj_pot target and msgmerge the languages).
# -DCHECK=language -DLANGUAGE=<code>: po/<code>.po has every message of the
#   template and no other, each translated, none fuzzy, formats as in English.
set(po ${SOURCE_DIR}/po)
if(CHECK STREQUAL "template")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DOUTPUT=${WORK}/fresh.pot
                          -DXGETTEXT=${XGETTEXT} -P ${po}/Extract.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${WORK}/fresh.pot fresh)
  file(READ ${po}/pebblejar.pot committed)
  if(NOT fresh STREQUAL committed)
    message(FATAL_ERROR "po/pebblejar.pot is not what the code gives: build the target pj_pot, "
                        "then msgmerge --update po/<code>.po po/pebblejar.pot for each language")
  endif()
elseif(CHECK STREQUAL "language")
  execute_process(COMMAND ${MSGCMP} --use-untranslated ${po}/${LANGUAGE}.po ${po}/pebblejar.pot
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "po/${LANGUAGE}.po lacks messages of the template:\n${err}")
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${po}/${LANGUAGE}.po
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgfmt --check refuses po/${LANGUAGE}.po:\n${err}")
  endif()
  if(NOT err MATCHES "^([0-9]+) translated messages?\\.\n$")
    message(FATAL_ERROR "po/${LANGUAGE}.po has fuzzy or untranslated messages: ${err}")
  endif()
  # As many as the template has: one it no longer has would stay behind unseen.
  set(translated ${CMAKE_MATCH_1})
  file(STRINGS ${po}/pebblejar.pot ids REGEX "^msgid ")
  list(LENGTH ids count)
  math(EXPR count "${count} - 1")
  if(NOT translated EQUAL count)
    message(FATAL_ERROR "po/${LANGUAGE}.po has ${translated} messages, the template ${count}")
  endif()
else()
  message(FATAL_ERROR "CHECK must be template or language")
endif()
