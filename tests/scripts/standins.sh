# Sourced by the scripts' tests: a scratch folder ($work, removed on exit) and a folder of
# stand-in system commands ($work/bin, first on PATH) that record what they were asked.
#   dpkg-query  reports each package it is asked about as installed, unless $STATES gives it
#               another state: "package state" pairs split by ";", where the state "-" means dpkg never
#               heard of it and the package "*" stands for every one. Records the names asked
#               in $work/asked.
#   apt-get     records its arguments, one call a line, in $work/apt.
#   sudo        records "sudo" in $work/apt and runs the command.
#   id          says the user is not root.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
export PATH="$work/bin:$PATH" WORK="$work"

cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
shift 2
printf '%s\n' "$@" >"$WORK/asked"
status=0
for p in "$@"; do
  state=$(awk -v p="$p" '$1 == p || $1 == "*" { $1 = ""; sub(/^ /, ""); s = $0 } END { print s }' < <(tr ';' '\n' <<<"${STATES:-}"))
  case "$state" in
  -) echo "dpkg-query: no packages found matching $p" >&2; status=1 ;;
  "") echo "$p install ok installed" ;;
  *) echo "$p $state" ;;
  esac
done
exit $status
STANDIN
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>"$WORK/apt"
STANDIN
cat >"$work/bin/sudo" <<'STANDIN'
#!/usr/bin/env bash
echo sudo >>"$WORK/apt"
exec "$@"
STANDIN
cat >"$work/bin/id" <<'STANDIN'
#!/usr/bin/env bash
echo 1000
STANDIN
chmod +x "$work/bin"/*

failures=0
fail() { echo "FAIL $*" >&2; failures=$((failures + 1)); }
