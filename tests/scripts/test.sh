#!/usr/bin/env bash
# scripts/test fails the run when the build breaks, a test fails, no test runs, the fuzzer
# fails or a sanitizer suite fails, and still closes with the count of all suites' tests (the
# tests labelled asan counted once, in that suite when it runs; skipped ones apart); the fuzz
# run fails when clang cannot link a fuzzer; on Debian 12 only, a Debian 13 part that cannot get
# its root is skipped with the reason and counted. Each case builds a tiny project of its own,
# never this one.
source "$(dirname "$0")/standins.sh"

# name | CMake lines of the project | what its fuzz run does ("" when it has none)
#      | exit status expected (0 or "fail") | last line expected ("" when any)
#      | sanitizer suites run ("" for none)
asan='set_tests_properties(s PROPERTIES LABELS asan)'
skips='add_test(NAME s COMMAND sh -c "exit 77");set_tests_properties(s PROPERTIES SKIP_RETURN_CODE 77)'
cases=(
  "all pass|add_test(NAME a COMMAND true);add_test(NAME b COMMAND true)||0|tests: 2 passed, 0 failed, 0 skipped|"
  "a test skips|add_test(NAME a COMMAND true);$skips||0|tests: 1 passed, 0 failed, 1 skipped|"
  "a test fails|add_test(NAME a COMMAND true);add_test(NAME b COMMAND false)||fail|tests: 1 passed, 1 failed, 0 skipped|"
  "the build breaks|add_custom_target(broken ALL COMMAND false);add_test(NAME a COMMAND true)||fail||"
  "no test runs|||fail||"
  "the fuzzer fails|add_test(NAME a COMMAND true)|exit 1|fail|tests: 1 passed, 0 failed, 0 skipped|"
  "the fuzzer passes|add_test(NAME a COMMAND true)|exit 0|0|tests: 1 passed, 0 failed, 0 skipped|"
  "a sanitizer suite passes|add_test(NAME a COMMAND true);add_test(NAME s COMMAND true);$asan||0|tests: 2 passed, 0 failed, 0 skipped|asan"
  "a sanitizer suite fails|add_test(NAME a COMMAND true);add_test(NAME s COMMAND false);$asan||fail|tests: 1 passed, 1 failed, 0 skipped|asan"
  "asan's tests run plain without it|add_test(NAME a COMMAND true);add_test(NAME s COMMAND true);$asan||0|tests: 2 passed, 0 failed, 0 skipped|"
  "a sanitizer suite has no test|add_test(NAME a COMMAND true)||fail|tests: 1 passed, 0 failed, 0 skipped|asan"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name lines fuzz expected last sanitizers <<<"$c"
  project="$work/$name"
  mkdir -p "$project/src"
  { echo "cmake_minimum_required(VERSION 3.25)"; echo "project(tiny NONE)"; echo "enable_testing()"
    tr ';' '\n' <<<"$lines"; } >"$project/src/CMakeLists.txt"
  if [ -n "$fuzz" ]; then
    mkdir -p "$project/src/tests/fuzz"
    printf '#!/bin/sh\n%s\n' "$fuzz" >"$project/src/tests/fuzz/run"
    chmod +x "$project/src/tests/fuzz/run"
  fi
  status=0
  out=$(TERVALIN_SOURCE_DIR="$project/src" TERVALIN_BUILD_DIR="$project/build" \
    TERVALIN_SANITIZERS="$sanitizers" TERVALIN_DEBIAN13=off "$root/scripts/test" 2>&1) || status=$?
  if [ "$expected" = 0 ] && [ "$status" -ne 0 ]; then
    fail "$name: exited $status, expected 0; its output ended: $(tail -n 30 <<<"$out")"
  elif [ "$expected" = fail ] && [ "$status" -eq 0 ]; then
    fail "$name: exited 0, expected a failure"
  fi
  if [ -n "$last" ] && [ "$(tail -n 1 <<<"$out")" != "$last" ]; then
    fail "$name: last line '$(tail -n 1 <<<"$out")', expected '$last'"
  fi
done

# The Debian 13 part runs on Debian 12 only; a root that cannot be made or entered skips it with
# the reason, counted among the skipped tests, and the run still passes on its other tests.
# name | release | the user id `id` gives | what the stand-in mmdebstrap does | the skip line
#      expected ("" for no Debian 13 part)
printf 'VERSION_CODENAME=bookworm\nVERSION_ID="12"\n' >"$work/bookworm"
printf 'VERSION_CODENAME=trixie\nVERSION_ID="13"\n' >"$work/trixie"
mkdir -p "$work/apt" "$work/deb13/src"
echo 'deb http://mirror.example/debian bookworm main' >"$work/apt/sources.list"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(tiny NONE)\nenable_testing()\nadd_test(NAME a COMMAND true)\n' \
  >"$work/deb13/src/CMakeLists.txt"
unreachable="echo \"E: Failed to fetch http://mirror.example/debian/dists/trixie/InRelease  Could not resolve 'mirror.example'\"; exit 1"
cases=(
  "not root|bookworm|1000|exit 1|skipped: Debian 13: no Debian 13 root: making and entering it needs root"
  "no package source reachable|bookworm|0|$unreachable|skipped: Debian 13: no Debian 13 root: mmdebstrap failed: E: Failed to fetch http://mirror.example/debian/dists/trixie/InRelease  Could not resolve 'mirror.example'"
  "Debian 13 itself|trixie|0|exit 1|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name release uid mmdebstrap skipped <<<"$c"
  rm -rf "$work/deb13/bin" "$work/deb13/build" "$work/deb13/cache"
  mkdir "$work/deb13/bin"
  printf '#!/bin/sh\necho %s\n' "$uid" >"$work/deb13/bin/id"
  printf '#!/bin/sh\n%s\n' "$mmdebstrap" >"$work/deb13/bin/mmdebstrap"
  chmod +x "$work/deb13/bin"/*
  status=0
  out=$(PATH="$work/deb13/bin:$PATH" TERVALIN_OS_RELEASE="$work/$release" TERVALIN_APT_DIR="$work/apt" \
    TERVALIN_ROOT_CACHE="$work/deb13/cache" TERVALIN_SOURCE_DIR="$work/deb13/src" \
    TERVALIN_BUILD_DIR="$work/deb13/build" TERVALIN_SANITIZERS= "$root/scripts/test" 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "Debian 13, $name: exited $status; its output ended: $(tail -n 30 <<<"$out")"
  if [ -n "$skipped" ]; then
    grep -qxF "$skipped" <<<"$out" || fail "Debian 13, $name: no line '$skipped' in: $(tail -n 8 <<<"$out")"
    last="tests: 1 passed, 0 failed, 1 skipped"
    grep -qE '^  Debian 13 \(root, build, tests\) +[0-9]+ s' <<<"$out" || fail "Debian 13, $name: no duration"
  else
    ! grep -q 'Debian 13' <<<"$out" || fail "Debian 13, $name: the part ran: $(grep 'Debian 13' <<<"$out")"
    last="tests: 1 passed, 0 failed, 0 skipped"
  fi
  [ "$(tail -n 1 <<<"$out")" = "$last" ] || fail "Debian 13, $name: last line '$(tail -n 1 <<<"$out")', expected '$last'"
  [ -z "$(ls -A "$work/deb13/cache" 2>/dev/null)" ] || fail "Debian 13, $name: left in the cache: $(ls -A "$work/deb13/cache")"
done

# A sanitizer suite builds what its label's tests run: the build's programs that their commands
# name, also inside an argument, and none that only other labels' tests run.
mkdir -p "$work/labels/src"
cat >"$work/labels/src/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(tiny NONE)
enable_testing()
foreach(target runner helper other)
  add_custom_target(${target} COMMAND true)
endforeach()
add_test(NAME a COMMAND ${CMAKE_BINARY_DIR}/tests/runner --flag)
set_tests_properties(a PROPERTIES LABELS "x11;asan")
add_test(NAME b COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=${CMAKE_BINARY_DIR}/helper -P check.cmake)
set_tests_properties(b PROPERTIES LABELS asan)
add_test(NAME c COMMAND ${CMAKE_BINARY_DIR}/other)
set_tests_properties(c PROPERTIES LABELS "tsan;asanish")
add_test(NAME d COMMAND ${CMAKE_BINARY_DIR}/not-a-target)
set_tests_properties(d PROPERTIES LABELS asan)
PROJECT
cmake -S "$work/labels/src" -B "$work/labels/build" -G Ninja >/dev/null
for c in "asan|helper runner" "tsan|other" "vm|"; do
  IFS='|' read -r label expected <<<"$c"
  got=$("$root/scripts/labelled-targets" "$work/labels/build" "$label" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$expected" ] || fail "labelled-targets $label: '$got', expected '$expected'"
done

# A clang that cannot link a fuzzer stops the fuzz run with an error, never a skip.
mkdir "$work/noruntime"
printf '#!/bin/sh\n[ "$1" = -dumpversion ] && echo 99.0.1 && exit 0\nexit 1\n' >"$work/noruntime/clang++"
chmod +x "$work/noruntime/clang++"
status=0
out=$(PATH="$work/noruntime:$PATH" "$root/tests/fuzz/run" 1 "$work/fuzz" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "fuzz run without a runtime: exited 0: $out"
grep -q 'libclang-rt-99-dev' <<<"$out" || fail "fuzz run without a runtime: no hint: $out"

exit $((failures > 0))
