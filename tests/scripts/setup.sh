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
# Each release gets its own names: llhttp's sources or its library, the compiler's runtime, the
# layer-shell integration, Qt's SVG plug-ins (a package of their own on Debian 13 only); a release
# that is neither is refused without asking apt-get.
# release | names the list must hold | names it must not hold
releases=(
  "bookworm|libclang-rt-14-dev node-llhttp|libclang-rt-19-dev libllhttp-dev liblayershellqtinterface-dev qt6-svg-plugins"
  "trixie|libclang-rt-19-dev libllhttp-dev liblayershellqtinterface-dev qt6-svg-plugins|libclang-rt-14-dev node-llhttp"
)
for c in "${releases[@]}"; do
  IFS='|' read -r release present absent <<<"$c"
  printf 'VERSION_CODENAME=%s\n' "$release" >"$work/os-release"
  rm -f "$work/apt"
  STATES="* -" TERVALIN_OS_RELEASE="$work/os-release" "$root/scripts/setup" >/dev/null 2>&1 ||
    fail "$release: setup failed"
  asked=$(cat "$work/asked")
  listed=$("$root/scripts/setup" --list "$release")
  for package in $present; do
    grep -qxF "$package" <<<"$asked" || fail "$release: $package not asked for"
    grep -qxF "$package" <<<"$listed" || fail "$release: $package not listed"
  done
  for package in $absent; do
    ! grep -qxF "$package" <<<"$asked$listed" || fail "$release: $package asked for or listed"
  done
done
printf 'VERSION_CODENAME=sid\n' >"$work/os-release"
rm -f "$work/apt"
if out=$(TERVALIN_OS_RELEASE="$work/os-release" "$root/scripts/setup" 2>&1); then
  fail "sid: setup passed"
elif ! grep -q 'sid; Debian 12 (bookworm) and 13 (trixie) are supported' <<<"$out"; then
  fail "sid: setup said: $out"
fi
[ ! -e "$work/apt" ] || fail "sid: apt-get was called"

exit $((failures > 0))
