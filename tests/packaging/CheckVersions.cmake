# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release the metainfo names and the newest entry of the Debian
# changelog are the project's version.
# Run: cmake -DMETAINFO=<metainfo.xml> -DCHANGELOG=<debian/changelog> -DVERSION=<x.y> -P CheckVersions.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${METAINFO} text)
if(NOT text MATCHES "<release version=\"([^\"]+)\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
  message(FATAL_ERROR "${METAINFO} names no release with a version and a date")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}'s newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()

file(STRINGS ${CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^pebblejar \\(([^)]+)\\)")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry of pebblejar: ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}'s newest entry is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()
