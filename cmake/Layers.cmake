# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/ come from the targets' own link lists and nowhere else.
# Every folder of src/ that builds a target is a module (engine/<name> and
# engine/render/offscreen each count as one). At the end of the configure step
# the table of what each module's targets link, transitively, is written to
# <build>/Layers.cmake, and CheckLayers.cmake holds every include against it.

# pj_module(<target>)
# Registers a target built from the calling folder of src/ with that folder's module.
function(pj_module target)
  file(RELATIVE_PATH module ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(module MATCHES "^\\.\\.")
    message(FATAL_ERROR "${target}: only targets built from a folder of src/ belong to a module")
  endif()
  set_target_properties(${target} PROPERTIES PJ_MODULE ${module})
  set_property(GLOBAL APPEND PROPERTY PJ_MODULE_TARGETS ${target})
endfunction()

# What <target> may use: its own link items, then the public link items of each
# of those, transitively, as CMake passes usage requirements on. Private links
# of a dependency ($<LINK_ONLY:...>) are not usable and stay out.
# <modules_out>: the modules reached; <libraries_out>: every other item reached.
function(_pj_reach target modules_out libraries_out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  if(NOT pending)
    set(pending "")
  endif()
  set(seen "")
  set(modules "")
  set(libraries "")
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^::@" OR item MATCHES "^\\$<" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(NOT TARGET ${item})
      list(APPEND libraries ${item})
      continue()
    endif()
    get_target_property(module ${item} PJ_MODULE)
    if(module)
      list(APPEND modules ${module})
    else()
      list(APPEND libraries ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
      endif()
    endif()
    get_target_property(public ${item} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND pending ${public})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_DUPLICATES libraries)
  set(${modules_out} "${modules}" PARENT_SCOPE)
  set(${libraries_out} "${libraries}" PARENT_SCOPE)
endfunction()

function(_pj_write_layer_table)
  get_property(targets GLOBAL PROPERTY PJ_MODULE_TARGETS)
  set(table "# Written by the configure step from the targets' link lists.\n")
  string(APPEND table "set(pj_targets \"${targets}\")\n")
  foreach(target ${targets})
    get_target_property(module ${target} PJ_MODULE)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    set(sources "")
    foreach(source ${target_sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR}/src ${source})
      list(APPEND sources ${source})
    endforeach()
    _pj_reach(${target} modules libraries)
    string(APPEND table "set(pj_${target}_module \"${module}\")\n"
                        "set(pj_${target}_type \"${type}\")\n"
                        "set(pj_${target}_sources \"${sources}\")\n"
                        "set(pj_${target}_modules \"${modules}\")\n"
                        "set(pj_${target}_libraries \"${libraries}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Layers.cmake CONTENT "${table}" @ONLY)
endfunction()

# Link lists are complete only once every folder has been read.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _pj_write_layer_table)
