#!/usr/bin/env bash
# scripts/setup asks apt-get for exactly the packages that are not installed, through sudo when
# not root, and for nothing when all are there.
source "$(dirname "$0")/standins.sh"

# name | states dpkg-query reports | packages expected to be installed ("ALL": every one asked)
cases=(
  "all installed||"
  "two never installed|cmake -;gdb -|cmake gdb"
  "removed with its configuration left|xvfb deinstall ok config-files|xvfb"
  "unpacked but not configured|openbox install ok unpacked|openbox"
  "held and installed|ccache hold ok installed|"
  "fresh machine|* -|ALL"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name states expected <<<"$c"
  rm -f "$work/apt" "$work/asked"
  if ! out=$(STATES=$states "$root/scripts/setup" 2>&1); then
    fail "$name: setup failed: $out"
    continue
  fi
  [ "$expected" = ALL ] && expected=$(paste -sd' ' "$work/asked")
  if [ -z "$expected" ]; then
    [ ! -e "$work/apt" ] || fail "$name: apt-get was called: $(cat "$work/apt")"
  else
    want=$(printf '%s\n' sudo "update -qq" sudo "install -y -qq --no-install-recommends $expected")
    got=$(cat "$work/apt" 2>/dev/null || true)
    [ "$got" = "$want" ] || fail "$name: apt-get calls were
$got
expected
$want"
  fi
done
exit $((failures > 0))
