# Runs the layering check over a small tree with known crossings (includes, an upward link and
# a cycle) and checks that it fails naming each of them, and only them.
#   cmake -DCHECK=<CheckLayering.cmake> -DFIXTURE=<folder> -P CheckLayeringTest.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DLIBRARIES=${FIXTURE}/libraries.cmake -DSOURCE_ROOT=${FIXTURE}/src -P ${CHECK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

set(problems "")
if(status EQUAL 0)
  list(APPEND problems "the check passed a tree that crosses its layering")
endif()

# What must be reported.
set(expected
  [[low: low/Low.cpp includes "mid/Mid.h" of mid, which low does not depend on]]
  [[high: high/High.cpp includes "side/Side.h" of side, which high does not depend on]]
  [[high: high/High.cpp includes "stray/Stray.h", which no library holds]]
  [[up (layer bottom) links high of the higher layer top]]
  [[ring1 links ring2, which leads back to ring1: a cycle]]
  [[ring2 links ring1, which leads back to ring2: a cycle]]
  [[6 link(s) or include(s) cross the layering]])
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    list(APPEND problems "missing: ${line}")
  endif()
endforeach()

# Allowed: a direct dependency, one reached through it, a library's own header, a system
# header and a name that is not under the source root.
foreach(header "mid/Mid.h\" of" "low/Low.h\" of" "NotUnderTheRoot.h")
  string(FIND "${output}" "high/High.cpp includes \"${header}" at)
  if(NOT at EQUAL -1)
    list(APPEND problems "reported an allowed include: ${header}")
  endif()
endforeach()
string(FIND "${output}" "mid/Mid.h includes" at)
if(NOT at EQUAL -1)
  list(APPEND problems "reported mid's include of low, which it links")
endif()
# Allowed: links down a layer or within one, which no cycle closes.
foreach(link "mid (layer" "high (layer" "high links mid" "mid links low")
  string(FIND "${output}" "${link}" at)
  if(NOT at EQUAL -1)
    list(APPEND problems "reported an allowed link: ${link}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layering check misbehaves:\n  ${text}\nIts output:\n${output}")
endif()
