#!/usr/bin/env bash
# scripts/run builds the program alone, so a test target that does not build never delays it,
# starts it with the arguments given and exits with its status. The project is a tiny one of its
# own, never this one.
source "$(dirname "$0")/standins.sh"

# name | the program's exit status
cases=(
  "the program ends well|0"
  "the program fails|4"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name code <<<"$c"
  project="$work/$name"
  mkdir -p "$project/src"
  printf '#!/bin/sh\necho "started $*"\nexit %s\n' "$code" >"$project/src/program.sh"
  chmod +x "$project/src/program.sh"
  cat >"$project/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(tiny NONE)
add_custom_target(tervalin ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/src/app
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/program.sh ${CMAKE_BINARY_DIR}/src/app/tervalin)
add_custom_target(some_tests ALL COMMAND false)
CMAKE
  status=0
  out=$(DISPLAY=:99 TERVALIN_SOURCE_DIR="$project/src" TERVALIN_BUILD_DIR="$project/build" \
    "$root/scripts/run" --flag 2>&1) || status=$?
  [ "$status" -eq "$code" ] || fail "$name: run exited $status, expected $code: $out"
  [ "$(tail -n 1 <<<"$out")" = "started --flag" ] || fail "$name: the program did not start with its arguments: $out"
done

exit $((failures > 0))
