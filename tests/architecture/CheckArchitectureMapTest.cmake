# Runs the architecture map's check over copies of a small tree and its map: as they are, the
# check passes; with a folder or a class taken away, or a folder added that the map does not
# name, it fails naming that, and only that.
#   cmake -DCHECK=<CheckArchitectureMap.cmake> -DFIXTURE=<folder> -DWORK=<scratch folder> -P CheckArchitectureMapTest.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")

# check_case(NAME CHANGE [EXPECTED...]): CHANGE is CMake code run on a fresh copy of the
# fixture at ${tree}; the EXPECTED lines are what the check must print, and all it may print;
# none: it must pass.
function(check_case name change)
  set(tree "${WORK}/case")
  file(REMOVE_RECURSE "${tree}")
  file(COPY "${FIXTURE}/" DESTINATION "${tree}")
  cmake_language(EVAL CODE "${change}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMAP=${tree}/ARCHITECTURE.md -DSOURCE_ROOT=${tree}/src -P ${CHECK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(found "")
  list(LENGTH ARGN count)
  if(count EQUAL 0)
    if(NOT status EQUAL 0)
      set(found "failed on a tree its map describes:\n${output}")
    endif()
  elseif(status EQUAL 0)
    set(found "passed")
  else()
    foreach(expected IN LISTS ARGN)
      string(FIND "${output}" "${expected}" at)
      if(at EQUAL -1)
        string(APPEND found "did not report \"${expected}\"\n")
      endif()
    endforeach()
    if(NOT output MATCHES "\n  ${count} problem\\(s\\)")
      string(APPEND found "reported other than the ${count} expected\n")
    endif()
    if(found)
      string(APPEND found "${output}")
    endif()
  endif()
  if(found)
    set(problems "${problems}\n  ${name}: ${found}" PARENT_SCOPE)
  endif()
endfunction()

check_case("the tree as its map names it" "")
check_case("a folder removed"
  [[file(REMOVE_RECURSE "${tree}/src/app/backend")]]
  "the map names folder app/backend, which the source tree does not hold")
check_case("a facility removed"
  [[file(REMOVE_RECURSE "${tree}/src/platform/targets")]]
  "the map names folder platform/targets, which the source tree does not hold"
  "class X11Targets, which a platform table names, is defined nowhere under the source tree")
check_case("a folder added"
  [[file(WRITE "${tree}/src/sound/Sound.h" "class Sound {};\n")]]
  "folder sound is not named in the map")
check_case("a folder of a folder added"
  [[file(WRITE "${tree}/src/app/cli/Cli.h" "class Cli {};\n")]]
  "folder app/cli is not named in the map")
check_case("a facility added"
  [[file(WRITE "${tree}/src/platform/tray/Tray.h" "class Tray {};\n")]]
  "folder platform/tray is not named in the map")
# What is left of the class names it without defining it: a forward declaration, a comment, a
# member of it defined outside.
check_case("a named class removed"
  [[file(WRITE "${tree}/src/platform/screens/linux/LinuxScreens.h"
     "class LinuxScreens;\n// class LinuxScreens was here\nstruct LinuxScreens::Part {\n};\n")]]
  "class LinuxScreens, which a platform table names, is defined nowhere under the source tree")
check_case("a named struct removed"
  [[file(REMOVE "${tree}/src/platform/screens/linux/X11WorkAreas.h")]]
  "class X11WorkAreas, which a platform table names, is defined nowhere under the source tree")
check_case("a facility's row removed from the map"
  [[file(READ "${tree}/ARCHITECTURE.md" map)
    string(REGEX REPLACE "\n\\| `platform/targets/`[^\n]*" "" map "${map}")
    file(WRITE "${tree}/ARCHITECTURE.md" "${map}")]]
  "folder platform/targets is not named in the map")

file(REMOVE_RECURSE "${WORK}/case")
if(problems)
  message(FATAL_ERROR "The architecture map's check misbehaves:${problems}")
endif()
