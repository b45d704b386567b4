#!/usr/bin/env bash
# Builds the package from the build in $2 (sources in $1) and checks it: its files and Depends,
# lintian, the AppStream and desktop-entry validators. As root it then makes a throwaway Debian
# root with mmdebstrap from this machine's package sources and, inside it, installs the package
# with apt, checks the files, the group and the rule, starts `tervalin --version` as a user,
# removes it and purges it. Not root: skipped (exit 77) after the checks that need no root.
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tervalin-package.XXXXXX")
root=$work/root
cleanup() {
  # Nothing is deleted while something is still mounted in the root.
  if mountpoint -q "$root/proc" 2>/dev/null && ! umount "$root/proc"; then
    echo "could not unmount $root/proc; $work is left" >&2
    return
  fi
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
# A test stopped by its time-out still unmounts and tidies up.
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

deb=$("$source_dir/scripts/package" --from "$build" --out "$work")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$deb" = "$work/tervalin_${version}_$(dpkg --print-architecture).deb" ] || fail "package path: $deb"

# The files.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=()
for pattern in \
  '^\./usr/bin/tervalin$' \
  '^\./usr/lib/(.*/)?tervalin/libtervalin-ocr-engine\.so$' \
  '^\./usr/share/applications/com\.tervalin\.Tervalin\.desktop$' \
  '^\./usr/share/icons/hicolor/scalable/apps/com\.tervalin\.Tervalin\.svg$' \
  '^\./usr/share/metainfo/com\.tervalin\.Tervalin\.metainfo\.xml$' \
  '^\./usr/share/man/man1/tervalin\.1\.gz$' \
  '^\./(usr/)?lib/udev/rules\.d/70-tervalin-input\.rules$' \
  '^\./usr/share/doc/tervalin/copyright$' \
  '^\./usr/share/doc/tervalin/changelog\.gz$' \
  '^\./usr/share/lintian/overrides/tervalin$'; do
  grep -qE "$pattern" <<<"$contents" || fail "no file matches $pattern"
  expected+=("$pattern")
done
# Nothing else: no headers, static libraries or test programs.
unexpected=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | grep -vE "$(IFS='|'; echo "${expected[*]}")" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
extracted=$work/extracted
dpkg-deb -x "$deb" "$extracted"
grep -q '^License: Unicode-data$' "$extracted/usr/share/doc/tervalin/copyright" || fail "no Unicode licence"
grep -q 'Unicode, Inc.' "$extracted/usr/share/doc/tervalin/copyright" || fail "no Unicode notice"
# The manual steps of the README give the package's rule, line for line.
while IFS= read -r line; do
  grep -qF -- "$line" "$source_dir/README.md" || fail "the README lacks the rule line: $line"
done < <(grep -v '^#' "$source_dir/packaging/70-tervalin-input.rules")

# Depends: the linked libraries' packages and what the program runs; nothing built here.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libqt6core6 libqt6widgets6 libqt6dbus6 libtesseract5 android-libboringssl \
  libqt6svg6 adduser qt6-qpa-plugins tesseract-ocr-eng; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
! grep -qE -- '-dev( |,|$)' <<<"$depends" || fail "Depends names a development package"

lintian --fail-on error "$deb" || fail "lintian reports an error"
appstreamcli validate --no-net "$extracted/usr/share/metainfo/com.tervalin.Tervalin.metainfo.xml" ||
  fail "appstreamcli refuses the metadata"
desktop-file-validate "$extracted/usr/share/applications/com.tervalin.Tervalin.desktop" ||
  fail "desktop-file-validate refuses the desktop entry"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing into a throwaway root needs root (mmdebstrap --mode=root)"
  exit 77
fi

# A root of this release with apt, from this machine's package sources.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=()
if grep -qE '^[[:space:]]*deb' /etc/apt/sources.list 2>/dev/null; then sources+=(/etc/apt/sources.list); fi
for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && sources+=("$file")
done
mmdebstrap --variant=apt --mode=root --skip=cleanup/apt/lists "$codename" "$root" "${sources[@]}"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
inside() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
name=$(basename "$deb")

inside sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$name"
# The recommended packages exist in the archive.
for package in $(dpkg-deb -f "$deb" Recommends | tr -d ,); do
  inside apt-cache show --no-all-versions "$package" >/dev/null || fail "no package $package to recommend"
done
inside test -x /usr/bin/tervalin || fail "no /usr/bin/tervalin"
[ -n "$(cd "$root" && ls -d lib/udev/rules.d/70-tervalin-input.rules usr/lib/udev/rules.d/70-tervalin-input.rules 2>/dev/null)" ] ||
  fail "no udev rule installed"
group=$(inside getent group tervalin-input) || fail "no group tervalin-input"
gid=$(cut -d: -f3 <<<"$group")
[ "$gid" -ge 100 ] && [ "$gid" -lt 1000 ] || fail "tervalin-input is no system group (gid $gid)"
inside useradd --create-home tester
answer=$(inside setpriv --reuid=tester --regid=tester --init-groups --reset-env tervalin --version) ||
  fail "tervalin --version failed"
[ "$answer" = "Tervalin $version" ] || fail "tervalin --version said: $answer"

# Removing takes the rule and keeps the group; purging takes the group.
inside apt-get remove -y tervalin
[ -z "$(cd "$root" && ls -d lib/udev/rules.d/70-tervalin-input.rules usr/lib/udev/rules.d/70-tervalin-input.rules 2>/dev/null)" ] ||
  fail "the rule outlived the package"
inside getent group tervalin-input >/dev/null || fail "removing took the group"
inside dpkg --purge tervalin
! inside getent group tervalin-input >/dev/null || fail "purging kept the empty group"
left=$(cd "$root" && find . -xdev \( -path ./tmp -o -path ./proc \) -prune -o -name '*tervalin*' -print)
[ -z "$left" ] || fail "left after purging: $left"
! grep -q tervalin "$root/etc/group" "$root/etc/gshadow" || fail "the group is still in the user database"

# A group that still has a member is the user's: purging keeps it.
inside sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$name"
inside usermod -aG tervalin-input tester
inside apt-get purge -y tervalin
inside getent group tervalin-input >/dev/null || fail "purging took a group with a member"
echo "package: installed, started, removed and purged in a $codename root"
