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

# Precompiled headers: the standard, Qt and GoogleTest headers that most sources include are
# parsed once per group of targets that compile with the same flags, not once per source. The
# libraries share one per Qt module they reach (Core, Gui, Widgets), the tests one more with
# GoogleTest. Only the system headers are in them, so editing the project's own headers
# rebuilds no precompiled header. Off, every source parses its headers itself (which also shows
# an include a source forgot).
# They pay where every source is compiled, as on a fresh machine or in CI's cold runs
# (CCACHE_DISABLE set). Through the compiler cache they cost more than they save: ccache caches
# no source compiled with one unless told to be sloppy about it, and a precompiled header
# differs in every build folder, so a new worktree would find nothing of another's in the cache.
# So they are on by default only where the build does not go through the cache.
if(CCACHE_PROGRAM AND NOT "$ENV{CCACHE_DISABLE}")
  set(pch_default OFF)
else()
  set(pch_default ON)
endif()
option(TERVALIN_PCH "Build with precompiled system headers" ${pch_default})
# Some libraries' packages add -pthread, which defines _REENTRANT, a macro the standard headers
# read; a precompiled header serves only sources compiled with the macros it was made with, so
# with them every library and test compiles with it.
set(TERVALIN_PCH_OPTIONS "")
if(TERVALIN_PCH)
  set(TERVALIN_PCH_OPTIONS -pthread)
endif()
set(TERVALIN_PCH_CORE
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional> <map>
  <memory> <mutex> <optional> <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QPointer> <QString>
  <QStringList> <QCoreApplication>)
# Not <QGuiApplication> nor <QApplication>: they declare X11's global Display, which sources
# that do not include them may name for themselves.
set(TERVALIN_PCH_GUI ${TERVALIN_PCH_CORE} <QColor> <QImage> <QPainter> <QPainterPath> <QPointF>
  <QRectF>)
set(TERVALIN_PCH_WIDGETS ${TERVALIN_PCH_GUI} <QWidget> <QLabel> <QPushButton> <QVBoxLayout>
  <QHBoxLayout>)
set(TERVALIN_PCH_TESTS ${TERVALIN_PCH_WIDGETS} <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>)

# What debug information the tests' own sources carry in the build CI makes: line tables and
# functions, enough for backtraces and a debugger's stack, without the variables' descriptions
# that cost a third of their compile time. A Debug build keeps them whole.
set(TERVALIN_TEST_DEBUG_INFO $<$<CONFIG:RelWithDebInfo>:-g1>)

# Unity builds: each library's and each test's sources compile in batches, one compiler run
# per batch, so the headers that the batch's files share are parsed once rather than once per
# file. On a fresh machine or in CI this roughly halves the compile time. A batch recompiles as
# a whole when one of its files changes, so batches stay small; a developer who edits one file
# again and again may turn them off (-DTERVALIN_UNITY=OFF). The files of a target share a batch:
# a helper with internal linkage has a name no other file of its target uses.
option(TERVALIN_UNITY "Compile each target's sources in batches (unity build)" ON)
set(TERVALIN_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")
# GCC warns about a class whose member has a type from an anonymous namespace when the class is
# defined in an included file, where it would break in every other file that included it. A
# batch includes each source once and only there, so in a batch the warning would speak of
# every source file that has such a class.
if(TERVALIN_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND TERVALIN_WARNINGS $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()
function(_tervalin_unity target)
  if(TERVALIN_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${TERVALIN_UNITY_BATCH_SIZE})
  endif()
endfunction()

# Sets *out* to the highest Qt module the given dependencies reach: 2 Widgets, 1 Gui, 0 Core.
function(_tervalin_qt_level out)
  set(level 0)
  foreach(dep IN LISTS ARGN)
    if(dep STREQUAL "Qt6::Widgets")
      set(dep_level 2)
    elseif(dep MATCHES "^Qt6::(Gui|Svg)$")
      set(dep_level 1)
    elseif(TARGET ${dep})
      get_target_property(dep_level ${dep} TERVALIN_QT_LEVEL)
      if(NOT dep_level)
        set(dep_level 0)
      endif()
    else()
      set(dep_level 0)
    endif()
    if(dep_level GREATER level)
      set(level ${dep_level})
    endif()
  endforeach()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# The compile settings that every library, and every test, shares; a precompiled header is
# built with them so that all of the group can use it.
function(_tervalin_library_flags target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${TERVALIN_WARNINGS} ${TERVALIN_PCH_OPTIONS})
endfunction()
function(_tervalin_test_flags target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${TERVALIN_WARNINGS} ${TERVALIN_PCH_OPTIONS} ${TERVALIN_TEST_DEBUG_INFO})
  target_compile_definitions(${target} PRIVATE
    TERVALIN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TERVALIN_TEST_OUTPUT="${PROJECT_BINARY_DIR}/test-output")
endfunction()

# _tervalin_use_pch(TARGET DONOR HEADERS DEPS...)
# Compiles TARGET with the precompiled HEADERS that DONOR, an object library made on first use
# with the group's settings and DEPS, builds.
function(_tervalin_use_pch target donor headers)
  if(NOT TERVALIN_PCH)
    return()
  endif()
  if(NOT TARGET ${donor})
    set(source ${PROJECT_BINARY_DIR}/pch/${donor}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// The sources of the precompiled header's group; empty.\n")
    endif()
    add_library(${donor} OBJECT ${source})
    target_link_libraries(${donor} PRIVATE ${ARGN})
    if(donor STREQUAL "tervalin_pch_tests")
      _tervalin_test_flags(${donor})
    else()
      _tervalin_library_flags(${donor})
    endif()
    list(TRANSFORM headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
    list(TRANSFORM headers APPEND ">")
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  # The headers are C++ ones; C sources (such as generated protocol code) compile without them,
  # and so each on its own: a unity batch of C sources would include the group's header for C,
  # which there is none of.
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.c$")
  if(sources)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
      SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# tervalin_library(NAME LAYER LAYER_NAME SOURCES ... DEPS ...)
# One static library per source folder; includes are rooted at src/.
function(tervalin_library name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _tervalin_library_flags(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  _tervalin_unity(${name})
  tervalin_set_layer(${name} "${ARG_LAYER}")
  _tervalin_qt_level(level ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES TERVALIN_QT_LEVEL ${level})
  if(level EQUAL 2)
    _tervalin_use_pch(${name} tervalin_pch_widgets "${TERVALIN_PCH_WIDGETS}" Qt6::Widgets)
  elseif(level EQUAL 1)
    _tervalin_use_pch(${name} tervalin_pch_gui "${TERVALIN_PCH_GUI}" Qt6::Gui)
  else()
    _tervalin_use_pch(${name} tervalin_pch_core "${TERVALIN_PCH_CORE}" Qt6::Core)
  endif()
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

# Whether the plain build compiles the tests that the AddressSanitizer build also runs. A full
# run (scripts/test) runs them there, instrumented, and leaves them out of its plain build and
# run, which halves what a two-core machine compiles for them; they stay registered with CTest
# (label "asan"), and `cmake --build BUILD --target NAME` builds one.
option(TERVALIN_ASAN_TESTS_IN_ALL "Build the tests labelled asan with the rest" ON)

# tervalin_asan_test(NAME): NAME's test also runs in the AddressSanitizer build (label "asan").
function(tervalin_asan_test name)
  get_test_property(${name} LABELS labels)
  if(NOT labels)
    set(labels "")
  endif()
  list(APPEND labels asan)
  set_tests_properties(${name} PROPERTIES LABELS "${labels}")
  if(NOT TERVALIN_ASAN_TESTS_IN_ALL AND TARGET ${name})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# tervalin_test(NAME SOURCES ... DEPS ... [LABELS ...] [TIMEOUT SECONDS] [NO_ASAN REASON])
# A GoogleTest executable registered with CTest; runs on Qt's offscreen platform. Every test
# also runs in the AddressSanitizer build (label "asan", scripts/test-sanitized asan) unless
# NO_ASAN says why it cannot.
function(tervalin_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;NO_ASAN" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${TERVALIN_TEST_TIMEOUT})
  endif()
  if("NO_ASAN" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${name}: NO_ASAN needs the reason the test cannot run under AddressSanitizer")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  _tervalin_test_flags(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  _tervalin_unity(${name})
  _tervalin_use_pch(${name} tervalin_pch_tests "${TERVALIN_PCH_TESTS}" Qt6::Widgets GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(NOT DEFINED ARG_NO_ASAN)
    tervalin_asan_test(${name})
  endif()
endfunction()
