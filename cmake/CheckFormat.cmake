# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every tracked .h and .cpp under src, tests, bench and tools is
# formatted as the tree's .clang-format says. Outside a git checkout (an
# exported tarball) every such file is checked.
# Run: cmake -DROOT=<project root> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)

set(folders src tests bench tools)
set(patterns "")
foreach(folder ${folders})
  list(APPEND patterns "${folder}/*.h" "${folder}/*.cpp")
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/TrackedFiles.cmake)
tracked_files(files ${ROOT} ${patterns})
if(NOT DEFINED files)
  list(TRANSFORM patterns PREPEND ${ROOT}/ OUTPUT_VARIABLE globs)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${globs})
endif()
if(NOT files)
  message(FATAL_ERROR "no source files found under ${ROOT}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} WORKING_DIRECTORY ${ROOT}
                ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Files that differ from .clang-format (clang-format -i <file> formats one):\n${err}")
endif()
list(LENGTH files count)
message(STATUS "${count} files are formatted")
