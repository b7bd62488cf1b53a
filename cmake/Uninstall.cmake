# SPDX-License-Identifier: GPL-3.0-or-later
# The `uninstall` target: removes every file of the last install's manifest,
# then every folder that install made (RecordInstallFolders.cmake), deepest
# first, when nothing but empty folders is left in it. A folder that holds
# files of something else stays, and says so.
# Run: cmake -DMANIFEST=<build>/install_manifest.txt -DFOLDERS=<build>/install_folders.txt -P Uninstall.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run cmake --install first)")
endif()
file(STRINGS ${MANIFEST} files)
foreach(file ${files})
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    message(STATUS "Removing ${file}")
    file(REMOVE ${file})
  endif()
endforeach()

set(folders "")
if(EXISTS ${FOLDERS})
  file(STRINGS ${FOLDERS} folders)
endif()
# Longer paths first: a folder after the folders inside it.
list(SORT folders COMPARE STRING ORDER DESCENDING)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  file(GLOB_RECURSE left LIST_DIRECTORIES false ${folder}/*)
  if(left)
    message(STATUS "Keeping ${folder}: it holds files the install did not put there")
  else()
    message(STATUS "Removing ${folder}/")
    file(REMOVE_RECURSE ${folder})
  endif()
endforeach()
file(REMOVE ${MANIFEST} ${FOLDERS})
