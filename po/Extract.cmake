# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts every text the toy shows into a template: the marked captions of
# the code (translatable, translatableIn), the launcher's Name, Comment and
# Keywords and the metainfo's name, summary and description (by the ITS rules
# that appstream installs for xgettext). Locations are kept by file only, so
# that moving a line leaves the template as it is; the creation date is left
# out, so that an unchanged extraction is byte for byte the same.
# -DSOURCE_DIR=<project> -DOUTPUT=<.pot> -DXGETTEXT=<xgettext>
file(GLOB_RECURSE code RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
     ${SOURCE_DIR}/tools/artgen/*.cpp)
list(SORT code)
set(common --from-code=UTF-8 --add-location=file --package-name=pebblejar)
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=C++ --keyword= --keyword=translatable
          --keyword=translatableIn:1c,2 --add-comments=Translators: --output=${OUTPUT}-code.pot ${code}
  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${SOURCE_DIR})
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=Desktop --output=${OUTPUT}-desktop.pot
          packaging/com.lumowick.pebblejar.desktop.in
  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${SOURCE_DIR})
execute_process(
  COMMAND ${XGETTEXT} ${common} --its=/usr/share/gettext/its/metainfo.its --output=${OUTPUT}-metainfo.pot
          packaging/com.lumowick.pebblejar.metainfo.xml
  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${SOURCE_DIR})
execute_process(
  COMMAND ${XGETTEXT} ${common} --output=${OUTPUT}-all.pot ${OUTPUT}-code.pot ${OUTPUT}-desktop.pot
          ${OUTPUT}-metainfo.pot
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUTPUT}-all.pot text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\\\\n\"\n" "" text "${text}")
file(WRITE ${OUTPUT} "${text}")
file(REMOVE ${OUTPUT}-code.pot ${OUTPUT}-desktop.pot ${OUTPUT}-metainfo.pot ${OUTPUT}-all.pot)
