# Installs the build into a fresh prefix, starts the installed binary from an
# unrelated working folder and checks the launcher and icon are in place.
# -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder, emptied first>
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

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
if(EXISTS ${prefix}/share/pebblejar/Resources/Sounds/.generated)
  message(FATAL_ERROR "the build's sound stamp was installed")
endif()

set(desktop ${prefix}/share/applications/pebblejar.desktop)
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
expect_line("Icon=pebblejar")
expect_line("Terminal=false")
expect_line("Categories=Game;KidsGame;")

# What software centres show, under the id that "Rate the app" opens, naming the launcher.
set(metainfo ${prefix}/share/metainfo/com.lumowick.pebblejar.metainfo.xml)
if(NOT EXISTS ${metainfo})
  message(FATAL_ERROR "no AppStream metainfo at ${metainfo}")
endif()
file(READ ${metainfo} text)
foreach(element "<id>com.lumowick.pebblejar</id>" "<launchable type=\"desktop-id\">pebblejar.desktop</launchable>")
  string(FIND "${text}" "${element}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${metainfo} lacks ${element}:\n${text}")
  endif()
endforeach()

# A PNG's header chunk holds the width and height as big-endian 32-bit numbers.
set(icon ${prefix}/share/icons/hicolor/256x256/apps/pebblejar.png)
if(NOT EXISTS ${icon})
  message(FATAL_ERROR "no icon at ${icon}")
endif()
file(READ ${icon} header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
  message(FATAL_ERROR "${icon} is not a PNG: ${header}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "00000100" OR NOT CMAKE_MATCH_2 STREQUAL "00000100")
  message(FATAL_ERROR "${icon} is not 256x256 (header ${header})")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
