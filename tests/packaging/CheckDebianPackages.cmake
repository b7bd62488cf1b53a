# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built pebblejar and pebblejar-data packages with dpkg into a
# scratch root of their own (an empty dpkg database), runs the installed toy
# from there (--help, --version, a few headless frames), then purges both:
# nothing but dpkg's own database may be left.
# Run: cmake -DDEB_DIR=<folder of the .deb files> -DVERSION=<version> -DWORK_DIR=<scratch> -P CheckDebianPackages.cmake
cmake_minimum_required(VERSION 3.25)

find_program(DPKG dpkg REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
# The runs below start from a folder of their own.
cmake_path(ABSOLUTE_PATH DEB_DIR)
cmake_path(ABSOLUTE_PATH WORK_DIR)
file(GLOB binary ${DEB_DIR}/pebblejar_${VERSION}_*.deb)
file(GLOB data ${DEB_DIR}/pebblejar-data_${VERSION}_all.deb)
if(NOT binary OR NOT data)
  message(FATAL_ERROR "no pebblejar and pebblejar-data ${VERSION} packages in ${DEB_DIR}")
endif()

set(root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates ${WORK_DIR}/elsewhere)
file(TOUCH ${root}/var/lib/dpkg/status)
# The root's database knows none of the libraries and fonts the host has; no
# maintainer script may need a shell inside the root.
set(dpkg ${DPKG} --root=${root} --log=${WORK_DIR}/dpkg.log --force-not-root --force-depends
         --force-script-chrootless)

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} exited with ${rc}:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run("dpkg --install" ${dpkg} --install ${data} ${binary})

# The metainfo, launcher and icons as installed, checked together: the
# launcher it names is there, and its icon.
run("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --pedantic --no-net ${root})

set(app ${root}/usr/games/pebblejar)
run("the installed pebblejar --help" ${app} --help)
if(NOT out MATCHES "^Usage: pebblejar")
  message(FATAL_ERROR "the installed pebblejar --help printed:\n${out}")
endif()
run("the installed pebblejar --version" ${app} --version)
if(NOT out STREQUAL "pebblejar ${VERSION}\n")
  message(FATAL_ERROR "the installed pebblejar --version printed '${out}', not 'pebblejar ${VERSION}'")
endif()
# Play and the menu (its shapes and font) from the installed data alone.
foreach(start play menu)
  run("a headless run of the installed pebblejar in ${start}" ${app} --headless --start ${start}
      --frames 30 --seed 1 --data-dir ${WORK_DIR}/settings)
  if(NOT out MATCHES "30 frames")
    message(FATAL_ERROR "the installed pebblejar did not report its 30 frames in ${start}:\n${out}")
  endif()
endforeach()

run("dpkg --purge" ${dpkg} --purge pebblejar pebblejar-data)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
if(left)
  list(JOIN left "\n  " text)
  message(FATAL_ERROR "dpkg --purge left behind:\n  ${text}")
endif()
message(STATUS "pebblejar ${VERSION}: installed, ran and purged without a trace")
file(REMOVE_RECURSE ${WORK_DIR})
