# Fails when a library's file includes a header of a library that it does not depend on,
# directly or through its dependencies, or a header under the source root that no library
# holds. Run as a script:
#   cmake -DLIBRARIES=<file> -DSOURCE_ROOT=<dir> -P CheckLayering.cmake
# LIBRARIES is a CMake file that sets LAYER_LIBRARIES (the names) and, for each name N,
# LAYER_N_SOURCES (its files, absolute or relative to SOURCE_ROOT; generated headers are named
# by their path after "/generated/") and LAYER_N_DEPS (what it links, libraries of other kinds
# included).
cmake_minimum_required(VERSION 3.25)

include(${LIBRARIES})

function(include_name file out)
  if(file MATCHES "/generated/(.*)$")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH rel "${SOURCE_ROOT}" "${file}")
    set(${out} "${rel}" PARENT_SCOPE)
  endif()
endfunction()

# Absolute paths, and which library holds each header.
foreach(lib IN LISTS LAYER_LIBRARIES)
  set(absolute "")
  foreach(src IN LISTS LAYER_${lib}_SOURCES)
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${SOURCE_ROOT}/${src}")
    endif()
    list(APPEND absolute "${src}")
    if(src MATCHES "\\.h$")
      include_name("${src}" name)
      set("OWNER_${name}" ${lib})
    endif()
  endforeach()
  set(LAYER_${lib}_SOURCES "${absolute}")
endforeach()

# Each library's reach: itself and everything it links, transitively.
function(reach lib out)
  set(seen ${lib})
  set(queue ${lib})
  while(queue)
    list(POP_FRONT queue current)
    foreach(dep IN LISTS LAYER_${current}_DEPS)
      if(dep IN_LIST LAYER_LIBRARIES AND NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(lib IN LISTS LAYER_LIBRARIES)
  reach(${lib} allowed)
  foreach(src IN LISTS LAYER_${lib}_SOURCES)
    if(NOT EXISTS "${src}" OR src MATCHES "/generated/")
      continue()
    endif()
    file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    include_name("${src}" where)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      set(owner "${OWNER_${header}}")
      if(owner STREQUAL "")
        if(EXISTS "${SOURCE_ROOT}/${header}")
          message("${lib}: ${where} includes \"${header}\", which no library holds")
          math(EXPR failures "${failures} + 1")
        endif()
      elseif(NOT owner IN_LIST allowed)
        message("${lib}: ${where} includes \"${header}\" of ${owner}, which ${lib} does not depend on")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) cross the declared layering")
endif()
list(LENGTH LAYER_LIBRARIES count)
message("Layering holds for ${count} libraries")
