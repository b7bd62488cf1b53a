# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the fixture tree and runs the layer check on it: the check must
# fail and report exactly the includes the fixture gets wrong, no more.
# -DROOT=<project root> -DWORK_DIR=<scratch build folder, emptied first>
# -DGENERATOR=<CMake generator> -DCXX=<C++ compiler>
set(fixture ${ROOT}/tests/layers/fixture)
set(expected
    "app/App.cpp: #include \"engine/core/Clock.h\": pj_app does not link engine/core"
    "app/App.cpp: #include \"engine/sdl/Window.h\": pj_app does not link engine/sdl"
    "app/Unused.cpp: no target compiles it"
    "engine/core/Clock.h: #include \"engine/sdl/Window.h\": engine_core does not link engine/sdl"
    "engine/render/Draw.cpp: #include \"engine/render/offscreen/Snapshot.h\": engine_render does not link engine/render/offscreen"
    "engine/sdl/Window.cpp: #include <box2d/box2d.h>: engine_sdl does not link box2d::box2d"
    "app/main.cpp: #include \"engine/sdl/WindowImpl.h\": private header of engine/sdl"
    "engine/sdl/Window.h: #include <SDL.h>: library header in a public header"
    "engine/sdl/Window.h: #include \"engine/sdl/WindowImpl.h\": private header in a public header"
    "game/Game.cpp: #include \"../../outside/Tool.h\": reaches outside src/"
    "game/Game.cpp: #include \"../engine/sdl/Window.h\": pj_game does not link engine/sdl"
    "game/Game.cpp: #include <SDL.h>: library header above the engine"
    "game/Game.h: #include \"app/App.h\": pj_game does not link app"
    "stray/Stray.cpp: lies in no module's folder")

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${WORK_DIR} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                        -DPJ_ROOT=${ROOT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the fixture exited with ${rc}:\n${out}\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${fixture}/src -DLAYERS=${WORK_DIR}/Layers.cmake
                        -P ${ROOT}/cmake/CheckLayers.cmake
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layers:\n${out}")
endif()
if(NOT err MATCHES "Includes that break the layers:\n(.*)")
  message(FATAL_ERROR "the check failed without listing the includes:\n${err}")
endif()
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
set(reported "")
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line)
    list(APPEND reported "${line}")
  endif()
endforeach()
list(SORT reported)
list(SORT expected)
if(NOT reported STREQUAL expected)
  list(JOIN reported "\n  " reported_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "the check reported\n  ${reported_text}\ninstead of\n  ${expected_text}")
endif()
