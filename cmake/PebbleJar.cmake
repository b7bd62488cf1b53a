# SPDX-License-Identifier: GPL-3.0-or-later
# Shared build helpers. Every folder of src/ is one static library whose
# sources are the .cpp files in it; a library links only the layers it may use,
# and its link list is all the layer check knows of what it may include.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Warnings are errors only where our own test command asks for it: GCC 12 gives
# false positives at -O3 (stringop-overflow, restrict) that must not stop a
# plain Release build.
option(PEBBLEJAR_WERROR "Treat compiler warnings as errors" OFF)
add_library(pj_warnings INTERFACE)
target_compile_options(pj_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${PEBBLEJAR_WERROR}>:-Werror>)

# pj_library(<target> DEPS <public deps...> PRIVATE_DEPS <private deps...>)
# Sources: every .cpp in the calling folder.
function(pj_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} pj_warnings)
  pj_module(${target})
endfunction()

# pj_test(<target> DEPS <libraries...> [OPTIMISED <suites...>])
# One GoogleTest executable from every .cpp in the calling folder, registered with CTest
# test by test. Each OPTIMISED suite (long runs of the app) is one CTest test instead,
# labelled optimised, and the executable joins pj_optimised_checks.
function(pj_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;OPTIMISED" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} pj_test_support GTest::gtest GTest::gmock GTest::gtest_main pj_warnings)
  if(NOT ARG_OPTIMISED)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    return()
  endif()
  list(JOIN ARG_OPTIMISED ".*:" suites)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${suites}.*")
  foreach(suite ${ARG_OPTIMISED})
    add_test(NAME ${suite} COMMAND ${target} --gtest_filter=${suite}.*)
    # A suite renamed away would select no test and pass: at least one must pass, none fail.
    set_tests_properties(${suite} PROPERTIES LABELS optimised
                         PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [1-9]" FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  endforeach()
  add_dependencies(pj_optimised_checks ${target})
endfunction()

# pj_bench(<target> DEPS <libraries...>)
# One Google Benchmark program from every .cpp in the calling folder, part of pj_benchmarks.
function(pj_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  # The benchmarks share the tests' support headers (a scratch folder).
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main pj_warnings)
  add_dependencies(pj_benchmarks ${target})
endfunction()
