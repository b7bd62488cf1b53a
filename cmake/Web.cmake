# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build: emscripten, with SDL2, Box2D and stb built from source by
# scripts/web.sh into a prefix given as CMAKE_FIND_ROOT_PATH.
set(PEBBLEJAR_WEB_RESOURCES "" CACHE PATH "The resources to pack: a native build's Resources/")
set(PEBBLEJAR_WEB_DEPS "" CACHE PATH "Where scripts/web.sh installed SDL2, Box2D and stb")
set(PEBBLEJAR_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the page and its files go")
if(NOT IS_DIRECTORY "${PEBBLEJAR_WEB_RESOURCES}")
  message(FATAL_ERROR "PEBBLEJAR_WEB_RESOURCES must name a native build's Resources/ folder")
endif()

# Our code throws and catches (files that do not parse, bad values): catching is
# off in emscripten unless asked for.
add_compile_options(-fexceptions)
# Emscripten 3.1.6's libc++ has coroutines only under std::experimental.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# The libraries' prefix (also CMAKE_FIND_ROOT_PATH, for their packages): stb is
# linked and included by name, as the desktop's is from /usr.
include_directories(SYSTEM ${PEBBLEJAR_WEB_DEPS}/include)
link_directories(${PEBBLEJAR_WEB_DEPS}/lib)

# The generators' targets, which the scenes wait for, stand for the native build's output.
add_custom_target(pj_resources)
add_custom_target(pj_sounds)
add_custom_target(pj_voices)

# pj_leave_out_of_web(<target> <file names...>): the target without those sources,
# which the browser has no use for or cannot build.
function(pj_leave_out_of_web target)
  get_target_property(sources ${target} SOURCES)
  foreach(name ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/${name}$")
  endforeach()
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()
