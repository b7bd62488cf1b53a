# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` before it installs anything: adds to PJ_FOLDERS_FILE
# every folder the install is about to make under the prefix (DESTDIR
# included), of the PJ_FOLDERS, the icon theme's folders under PJ_ICONS_DIR and
# the folders above them. Folders that were there before stay off the list, so
# `uninstall` (Uninstall.cmake) leaves them; a second install keeps the list of
# the first.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made "")
if(EXISTS ${PJ_FOLDERS_FILE})
  file(STRINGS ${PJ_FOLDERS_FILE} made)
endif()
file(GLOB_RECURSE icon_folders LIST_DIRECTORIES true RELATIVE ${PJ_ICONS_DIR} ${PJ_ICONS_DIR}/*)
list(FILTER icon_folders EXCLUDE REGEX "\\.(png|svg)$")
list(TRANSFORM icon_folders PREPEND share/icons/)
foreach(folder ${PJ_FOLDERS} ${icon_folders})
  cmake_path(SET path NORMALIZE "${root}/${folder}")
  while(NOT EXISTS ${path} AND NOT path STREQUAL root)
    list(APPEND made ${path})
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE ${PJ_FOLDERS_FILE} "${text}\n")
