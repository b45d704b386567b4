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
# One pass for all the packages asked (a process per package makes the scripts' tests crawl on
# a busy machine): the last pair naming a package, or "*", gives its state.
tr ';' '\n' <<<"${STATES:-}" | awk -v asked="$*" '
  { name = $1; $1 = ""; sub(/^ /, ""); n++; names[n] = name; states[n] = $0 }
  END {
    status = 0
    count = split(asked, packages, " ")
    for (i = 1; i <= count; i++) {
      p = packages[i]
      state = ""
      for (j = 1; j <= n; j++)
        if (names[j] == p || names[j] == "*")
          state = states[j]
      if (state == "-") {
        print "dpkg-query: no packages found matching " p > "/dev/stderr"
        status = 1
      } else if (state == "") {
        print p " install ok installed"
      } else {
        print p " " state
      }
    }
    exit status
  }'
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
