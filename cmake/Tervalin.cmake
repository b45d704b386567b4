# Shared helpers for the project's targets.

# The project builds without a warning under GCC and Clang; CI turns warnings into errors so
# that it stays so (scripts/build sets TERVALIN_WERROR when $CI is set).
option(TERVALIN_WERROR "Treat compiler warnings as errors" OFF)
# Designated initialisers leave the members they omit value-initialised on purpose (the
# services structs and the tables of test cases rely on it), so GCC's warning about them is off.
set(TERVALIN_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(TERVALIN_WERROR)
  list(APPEND TERVALIN_WARNINGS -Werror)
endif()

# The layers, lowest first. A library links only libraries of its own layer or lower ones, and
# no two libraries link each other through a cycle; the `layering` test checks both.
#   base, json, keys   the result type and queues, the JSON model, key codes and names
#   platform           the platform facilities' interfaces
#   platform_impl      their simulated and Linux forms
#   net                the HTTPS client
#   events             the event record's helpers that the configuration decodes with
#   config             the configuration model, preferences and their states
#   diagnostics        the debug log, crash reports, the watchdog
#   input              the event path: taps, chain, transformers, devices
#   actions            what mappings run, the gesture indicator
#   windows            window management and its panels
#   ui                 the windows' view states and the widgets their pages share
#   features           the settings and home windows' states and views, the subsystems above
#   app                the composition root and the program
set(TERVALIN_LAYERS base json keys platform platform_impl net events config diagnostics input actions
    windows ui features app)

function(tervalin_set_layer target layer)
  list(FIND TERVALIN_LAYERS "${layer}" index)
  if(index EQUAL -1)
    message(FATAL_ERROR "${target}: LAYER must be one of ${TERVALIN_LAYERS}, not \"${layer}\"")
  endif()
  set_target_properties(${target} PROPERTIES TERVALIN_LAYER ${layer})
  set_property(GLOBAL APPEND PROPERTY TERVALIN_LAYERED_TARGETS ${target})
endfunction()

# tervalin_library(NAME LAYER LAYER_NAME SOURCES ... DEPS ...)
# One static library per source folder; includes are rooted at src/.
function(tervalin_library name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TERVALIN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tervalin_set_layer(${name} "${ARG_LAYER}")
endfunction()

# tervalin_layered_executable(NAME LAYER LAYER_NAME)
# Puts an executable's own sources under the layering check, like a library's.
function(tervalin_layered_executable name)
  cmake_parse_arguments(ARG "" "LAYER" "" ${ARGN})
  tervalin_set_layer(${name} "${ARG_LAYER}")
endfunction()

# tervalin_write_layering(FILE)
# Writes, for the layering check, every library's (and registered executable's) files and
# what it links. Call once every target exists.
function(tervalin_write_layering file)
  get_property(targets GLOBAL PROPERTY TERVALIN_LAYERED_TARGETS)
  set(text "set(LAYER_LIBRARIES ${targets})\nset(LAYER_ORDER ${TERVALIN_LAYERS})\n")
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    get_target_property(deps ${target} LINK_LIBRARIES)
    set(absolute "")
    foreach(src IN LISTS sources)
      get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${dir}")
      list(APPEND absolute "${src}")
    endforeach()
    if(NOT deps)
      set(deps "")
    endif()
    string(APPEND text "set(LAYER_${target}_SOURCES \"${absolute}\")\n")
    string(APPEND text "set(LAYER_${target}_DEPS \"${deps}\")\n")
    get_target_property(layer ${target} TERVALIN_LAYER)
    string(APPEND text "set(LAYER_${target}_LAYER ${layer})\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
endfunction()

# How long a test may run before CTest stops it and counts it as failed, in seconds. Far above
# what any test needs on a loaded two-core machine (the slowest, with gdb, takes 10-15 s).
set(TERVALIN_TEST_TIMEOUT 120)

# tervalin_test(NAME SOURCES ... DEPS ... [LABELS ...] [TIMEOUT SECONDS])
# A GoogleTest executable registered with CTest; runs on Qt's offscreen platform.
function(tervalin_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TERVALIN_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${TERVALIN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE
    TERVALIN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TERVALIN_TEST_OUTPUT="${PROJECT_BINARY_DIR}/test-output")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
