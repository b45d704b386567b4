# Runs the layering check over a small tree with known crossings (includes, an upward link, a
# cycle, folders that include each other or a folder of a higher layer) and checks that it fails naming each of them, and only them.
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
  [[folder low (layer bottom) includes mid, a folder of the higher layer middle: low/Low.cpp includes "mid/Mid.h"]]
  [[folders low and mid include each other's headers: low/Low.cpp includes "mid/Mid.h"; mid/Mid.h includes "low/Low.h"]]
  [[folders knot and tie include each other's headers: knot/top/KnotTop.cpp includes "tie/TieMid.h"; tie/TieMid.h includes "knot/base/KnotBase.h"]]
  [[folder tie (layer middle) includes knot, a folder of the higher layer top: tie/TieMid.h includes "knot/base/KnotBase.h"]]
  [[folders pair/one and pair/two include each other's headers: pair/one/One.cpp includes "pair/two/Two.h"; pair/two/Two.cpp includes "pair/one/One.h"]]
  [[11 link(s), include(s) or folder(s) cross the layering]])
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
string(FIND "${output}" "mid: mid/Mid.h includes" at)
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

# Allowed: a folder that includes folders of its own layer or lower ones, one way; a
# second-level folder that includes one of a lower layer in another top-level folder.
foreach(folder "folder high" "folder mid" "folder knot" "folder knot/top" "folders high" "folders knot/top")
  string(FIND "${output}" "${folder} " at)
  if(NOT at EQUAL -1)
    list(APPEND problems "reported an allowed folder include: ${folder}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layering check misbehaves:\n  ${text}\nIts output:\n${output}")
endif()
