# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, starts the installed binary from an
# unrelated working folder, checks the launcher, icons, metainfo, manual page
# and screenshots are in place, then uninstalls: the prefix is left as it was.
# -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder, emptied first>
# -DLANGUAGES=<the languages of po/LINGUAS, separated by commas>
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})
# Something of another program's in a folder the install also uses: it must survive the uninstall.
set(foreign ${prefix}/share/applications/another.desktop)
file(WRITE ${foreign} "[Desktop Entry]\n")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install exited with ${rc}:\n${out}\n${err}")
endif()

# Only the installed resources can serve it: nothing of the build tree lies
# beside the binary or above the working folder.
execute_process(COMMAND ${prefix}/bin/pebblejar --headless --frames 60 --seed 1 --data-dir ${WORK_DIR}/settings
                WORKING_DIRECTORY ${elsewhere}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed pebblejar exited with ${rc}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "60 frames")
  message(FATAL_ERROR "the installed pebblejar did not report its 60 frames:\n${out}\n${err}")
endif()
execute_process(COMMAND ${prefix}/bin/pebblejar --version WORKING_DIRECTORY ${elsewhere}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^pebblejar [0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed pebblejar --version exited with ${rc}, printing '${out}':\n${err}")
endif()
if(EXISTS ${prefix}/share/pebblejar/Resources/Sounds/.generated)
  message(FATAL_ERROR "the build's sound stamp was installed")
endif()

set(desktop ${prefix}/share/applications/com.lumowick.pebblejar.desktop)
if(NOT EXISTS ${desktop})
  message(FATAL_ERROR "no launcher at ${desktop}")
endif()
file(READ ${desktop} text)
# One call per line: a list would split the semicolons of Categories.
function(expect_line line)
  string(FIND "\n${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${desktop} lacks the line '${line}':\n${text}")
  endif()
endfunction()
expect_line("[Desktop Entry]")
expect_line("Type=Application")
expect_line("Name=Pebble Jar")
expect_line("Exec=${prefix}/bin/pebblejar")
expect_line("Icon=com.lumowick.pebblejar")
expect_line("StartupWMClass=com.lumowick.pebblejar")
expect_line("Terminal=false")
expect_line("Categories=Game;KidsGame;")
# Translated from po/, and still a valid launcher where the checker is installed.
foreach(lang ${LANGUAGES})
  if(NOT text MATCHES "\nName\\[${lang}\\]=")
    message(FATAL_ERROR "${desktop} has no name in ${lang}:\n${text}")
  endif()
  foreach(key Comment Keywords)
    if(NOT text MATCHES "\n${key}\\[${lang}\\]=")
      message(FATAL_ERROR "${desktop} has no ${key} in ${lang}:\n${text}")
    endif()
  endforeach()
  if(NOT EXISTS ${prefix}/share/locale/${lang}/LC_MESSAGES/pebblejar.mo)
    message(FATAL_ERROR "no ${lang} translations under ${prefix}/share/locale")
  endif()
endforeach()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refuses ${desktop}:\n${out}${err}")
  endif()
endif()

# What software centres show, under the id that "Rate the app" opens, naming the launcher.
set(metainfo ${prefix}/share/metainfo/com.lumowick.pebblejar.metainfo.xml)
if(NOT EXISTS ${metainfo})
  message(FATAL_ERROR "no AppStream metainfo at ${metainfo}")
endif()
file(READ ${metainfo} text)
foreach(element "<id>com.lumowick.pebblejar</id>"
                "<launchable type=\"desktop-id\">com.lumowick.pebblejar.desktop</launchable>")
  string(FIND "${text}" "${element}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${element}:\n${text}")
  endif()
endforeach()
foreach(lang ${LANGUAGES})
  foreach(element name summary p)
    if(NOT text MATCHES "<${element} xml:lang=\"${lang}\">")
      message(FATAL_ERROR "${metainfo} has no ${element} in ${lang}")
    endif()
  endforeach()
endforeach()

# A PNG's header chunk holds the width and height as big-endian 32-bit numbers.
foreach(side 16 24 32 48 64 128 256 512)
  set(icon ${prefix}/share/icons/hicolor/${side}x${side}/apps/com.lumowick.pebblejar.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "no icon at ${icon}")
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  math(EXPR expected "${side}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" expected ${expected})
  string(LENGTH ${expected} digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(expected ${zeros}${expected})
  if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452${expected}${expected}$")
    message(FATAL_ERROR "${icon} is not a ${side}x${side} PNG: ${header}")
  endif()
endforeach()
foreach(file share/icons/hicolor/scalable/apps/com.lumowick.pebblejar.svg share/man/man6/pebblejar.6
             share/pebblejar/Screenshots/menu.png share/pebblejar/Screenshots/play.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "nothing installed at ${prefix}/${file}")
  endif()
endforeach()

# The uninstall takes every file and folder of the install back, and leaves the rest.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the uninstall exited with ${rc}:\n${out}\n${err}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${prefix} ${prefix}/*)
if(NOT left STREQUAL "share;share/applications;share/applications/another.desktop")
  message(FATAL_ERROR "the uninstall left behind more or less than the other program's launcher:\n${left}\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
