#!/usr/bin/env bash
# Builds the package from the build in $2 (sources in $1) and checks it: its name and version for
# this Debian release, its files and Depends, lintian, the AppStream and desktop-entry
# validators. As root it then makes a throwaway root of this release with mmdebstrap from this
# machine's package sources and, inside it, installs the previous version's package and
# upgrades it to this one with apt, checks the files, the group, the rule and what a member and a
# non-member may do with an event device and uinput, starts `tervalin --version` and the program
# itself on Xvfb (its home window shows) as a user, removes it and purges it. Not root: skipped
# (exit 77) after the checks that need no root.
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
release=$(. /etc/os-release && echo "$VERSION_ID")
[ "$deb" = "$work/tervalin_${version}~deb${release}_$(dpkg --print-architecture).deb" ] || fail "package path: $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version~deb$release" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"

# The files.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=()
for pattern in \
  '^\./usr/bin/tervalin$' \
  '^\./usr/lib/(.*/)?tervalin/libtervalin-ocr-engine\.so$' \
  '^\./usr/share/applications/com\.tervalin\.Tervalin\.desktop$' \
  '^\./usr/share/icons/hicolor/scalable/apps/com\.tervalin\.Tervalin\.svg$' \
  '^\./usr/share/icons/hicolor/symbolic/apps/com\.tervalin\.Tervalin-symbolic\.svg$' \
  '^\./usr/share/icons/hicolor/(16x16|22x22|24x24|32x32|48x48|64x64|128x128|256x256|512x512)/apps/com\.tervalin\.Tervalin\.png$' \
  '^\./usr/lib/modules-load\.d/tervalin\.conf$' \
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
for size in 16 22 24 32 48 64 128 256 512; do
  [ -f "$extracted/usr/share/icons/hicolor/${size}x$size/apps/com.tervalin.Tervalin.png" ] || fail "no icon of $size pixels"
done
copyright=$extracted/usr/share/doc/tervalin/copyright
grep -q '^License: Apache-2.0$' "$copyright" || fail "no Apache licence"
grep -q '^License: Unicode-DFS-2016$' "$copyright" || fail "no Unicode licence"
grep -q 'Copyright © 1991-2022 Unicode, Inc.' "$copyright" || fail "no Unicode notice"
grep -q '<project_license>Apache-2.0</project_license>' \
  "$extracted/usr/share/metainfo/com.tervalin.Tervalin.metainfo.xml" || fail "no project licence in the metadata"
# The manual steps of the README give the package's rule, line for line.
while IFS= read -r line; do
  grep -qF -- "$line" "$source_dir/README.md" || fail "the README lacks the rule line: $line"
done < <(grep -v '^#' "$source_dir/packaging/70-tervalin-input.rules")

# Depends: the linked libraries' packages and what the program runs; nothing built here. Debian
# 13 renamed many libraries for 64-bit time (libqt6core6t64).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libqt6core6 libqt6widgets6 libqt6dbus6 libtesseract5 android-libboringssl \
  libqt6svg6 adduser acl qt6-qpa-plugins tesseract-ocr-eng; do
  grep -qE "(^|, )${package}(t64)?( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
! grep -qE -- '-dev( |,|$)' <<<"$depends" || fail "Depends names a development package"

# The llhttp sources compiled in (Debian 12) are named with their source package's version; a
# program that links llhttp's library (Debian 13) depends on it and names no sources.
if [ "$release" = 12 ]; then
  llhttp=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' node-llhttp)
  [ "$(dpkg-deb -f "$deb" Built-Using)" = "$llhttp" ] || fail "Built-Using is not: $llhttp"
else
  [ -z "$(dpkg-deb -f "$deb" Built-Using)" ] || fail "Built-Using names sources: $(dpkg-deb -f "$deb" Built-Using)"
  grep -qE '(^|, )libllhttp[0-9.]+( |,|$)' <<<"$depends" || fail "Depends lacks llhttp's library"
  # Debian 13's SVG library comes without the icon engine that loads every icon.
  grep -qE '(^|, )qt6-svg-plugins( |,|$)' <<<"$depends" || fail "Depends lacks qt6-svg-plugins"
fi

lintian --pedantic --display-info --fail-on error,warning "$deb" || fail "lintian reports an error or a warning"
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
# passwd for the groups made below: Debian 13's minimal root has no groupadd.
mmdebstrap --variant=apt --mode=root --include=passwd --skip=cleanup/apt/lists "$codename" "$root" "${sources[@]}"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
inside() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
name=$(basename "$deb")

arch=$(dpkg --print-architecture)

# The previous version's package: its rule gave the devices to the group itself.
previous_tree=$work/previous
dpkg-deb -R "$deb" "$previous_tree"
previous_rule=$(cd "$previous_tree" && ls -d lib/udev/rules.d/70-tervalin-input.rules usr/lib/udev/rules.d/70-tervalin-input.rules 2>/dev/null || true)
cat >"$previous_tree/$previous_rule" <<'RULE'
KERNEL=="event*", SUBSYSTEM=="input", GROUP="tervalin-input", MODE="0660"
KERNEL=="uinput", SUBSYSTEM=="misc", GROUP="tervalin-input", MODE="0660", OPTIONS+="static_node=uinput"
RULE
cat >"$previous_tree/DEBIAN/postinst" <<'SCRIPT'
#!/bin/sh
set -e
if [ "$1" = configure ] && ! getent group tervalin-input >/dev/null; then
    addgroup --quiet --system tervalin-input
fi
SCRIPT
sed -i 's/^Version: .*/Version: 0.0.1/' "$previous_tree/DEBIAN/control"
(cd "$previous_tree" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 md5sum) \
  >"$previous_tree/DEBIAN/md5sums"
previous=tervalin_0.0.1_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$previous_tree" "$root/tmp/$previous" >/dev/null

# An event device and uinput as the system has them: root:input 0660, root's alone. No udev runs
# here: the maintainer scripts alone give and take the access on devices present.
inside sh -c 'getent group input >/dev/null || groupadd --system input'
mkdir -p "$root/dev/input"
mknod -m 0660 "$root/dev/input/event0" c 13 64
inside chown root:input /dev/input/event0
mknod -m 0600 "$root/dev/uinput" c 10 223
inside useradd --create-home tester
# What a new login of the user may do with a device: "r", "w", "rw" or "".
access() {
  inside setpriv --reuid=tester --regid=tester --init-groups --reset-env sh -c \
    '[ -r "$1" ] && printf r; [ -w "$1" ] && printf w; true' sh "$1"
}
owner() { inside stat -c %U:%G "$1"; }
has_entry() { inside getfacl -p "$1" 2>/dev/null | grep -q '^group:tervalin-input:rw-$'; }

inside sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$previous"
# What the previous rule did under udev.
inside chgrp tervalin-input /dev/input/event0 /dev/uinput
inside chmod 0660 /dev/uinput

# Upgrading gives the devices back to their groups and the group its entry on them.
inside sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$name"
[ "$(inside dpkg-query -W -f='${Version}' tervalin)" = "$version~deb$release" ] || fail "the upgrade did not take place"
[ "$(owner /dev/input/event0)" = root:input ] || fail "the event device is $(owner /dev/input/event0) after the upgrade"
[ "$(owner /dev/uinput)" = root:root ] || fail "uinput is $(owner /dev/uinput) after the upgrade"
has_entry /dev/input/event0 && has_entry /dev/uinput || fail "no access list entry for the group"
[ -z "$(access /dev/input/event0)" ] || fail "a user outside the group may use the event device"
# The recommended packages exist in the archive.
for package in $(dpkg-deb -f "$deb" Recommends | tr -d ,); do
  inside apt-cache show --no-all-versions "$package" >/dev/null || fail "no package $package to recommend"
done
inside test -x /usr/bin/tervalin || fail "no /usr/bin/tervalin"
[ -n "$(cd "$root" && ls -d lib/udev/rules.d/70-tervalin-input.rules usr/lib/udev/rules.d/70-tervalin-input.rules 2>/dev/null)" ] ||
  fail "no udev rule installed"
[ "$(grep -v '^#' "$root/usr/lib/modules-load.d/tervalin.conf")" = uinput ] || fail "uinput is not loaded at boot"
group=$(inside getent group tervalin-input) || fail "no group tervalin-input"
gid=$(cut -d: -f3 <<<"$group")
[ "$gid" -ge 100 ] && [ "$gid" -lt 1000 ] || fail "tervalin-input is no system group (gid $gid)"

# A member, at a new login: reads and writes the event device and writes uinput.
inside usermod -aG tervalin-input tester
[ "$(access /dev/input/event0)" = rw ] || fail "a member may not read and write the event device"
[ "$(access /dev/uinput)" = rw ] || fail "a member may not write uinput"
[ "$(owner /dev/input/event0)" = root:input ] || fail "the event device is $(owner /dev/input/event0)"
answer=$(inside setpriv --reuid=tester --regid=tester --init-groups --reset-env tervalin --version) ||
  fail "tervalin --version failed"
[ "$answer" = "Tervalin $version" ] || fail "tervalin --version said: $answer"
# The program starts on an X display as the member, with a session bus, and shows its home window
# (named after the program) within 30 seconds; it is then stopped.
inside apt-get install -y --no-install-recommends xvfb xauth x11-utils dbus-daemon >/dev/null
cat >"$root/tmp/home-window.sh" <<'SCRIPT'
#!/bin/sh
# On the display: the program, then its home window (title "Tervalin") in the window tree.
tervalin >/tmp/tervalin-home.log 2>&1 &
program=$!
for i in $(seq 60); do
  if xwininfo -root -tree | grep -q '"Tervalin": '; then
    kill $program
    exit 0
  fi
  sleep 0.5
done
kill $program
exit 1
SCRIPT
# A home of its own under /tmp, so that what the program writes is not taken for a leftover of
# the package.
inside install -d -o tester -g tester /tmp/tester-home
inside setpriv --reuid=tester --regid=tester --init-groups --reset-env env HOME=/tmp/tester-home \
  xvfb-run -a dbus-run-session -- sh /tmp/home-window.sh ||
  fail "the home window did not show on Xvfb; the program said: $(cat "$root/tmp/tervalin-home.log" 2>/dev/null)"

# Removing takes the rule and the entries and keeps the group; purging takes the group.
inside apt-get remove -y tervalin
[ -z "$(cd "$root" && ls -d lib/udev/rules.d/70-tervalin-input.rules usr/lib/udev/rules.d/70-tervalin-input.rules 2>/dev/null)" ] ||
  fail "the rule outlived the package"
! has_entry /dev/input/event0 && ! has_entry /dev/uinput || fail "the access list entries outlived the package"
[ -z "$(access /dev/input/event0)" ] || fail "a member may still use the event device"
[ "$(owner /dev/input/event0)" = root:input ] || fail "removing left the event device $(owner /dev/input/event0)"
inside getent group tervalin-input >/dev/null || fail "removing took the group"
inside gpasswd --delete tester tervalin-input >/dev/null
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
echo "package: upgraded, started, removed and purged in a $codename root"

# The same with a real udev: in the project's virtual machine (its kernel has evdev and uinput,
# and its devices are its own), the root's udevd applies the rules to the machine's devices.
inside apt-get install -y --no-install-recommends udev >/dev/null
cat >"$work/in-vm.sh" <<'SCRIPT'
#!/bin/bash
# In the machine: $1 the root, $2 and $3 the previous and the current package in its /tmp.
set -euo pipefail
root=$1
fail() { echo "FAIL (with udev): $*" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devtmpfs devtmpfs "$root/dev"
mount -t tmpfs tmpfs "$root/run"
# udevadm ignores its requests in a chroot unless told that this one is the system.
inside() {
  chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    SYSTEMD_IGNORE_CHROOT=1 "$@"
}
inside /lib/systemd/systemd-udevd --daemon
inside udevadm trigger --action=add --settle
event=$(cd "$root" && ls dev/input/event* | head -n 1)
[ -n "$event" ] || fail "the machine has no event device"
event=/$event
[ -c "$root/dev/uinput" ] || fail "the machine has no uinput"
access() {
  inside setpriv --reuid=tester --regid=tester --init-groups --reset-env sh -c \
    '[ -r "$1" ] && printf r; [ -w "$1" ] && printf w; true' sh "$1"
}
owner() { inside stat -c %U:%G "$1"; }
has_entry() { inside getfacl -p "$1" 2>/dev/null | grep -q '^group:tervalin-input:rw-$'; }

# The previous version, its rule applied by udev: the devices are the group's.
inside dpkg -i "/tmp/$2" >/dev/null
inside udevadm control --reload
inside udevadm trigger --settle --subsystem-match=input --subsystem-match=misc
[ "$(owner "$event")" = root:tervalin-input ] || fail "the previous rule left $event $(owner "$event")"
# The upgrade: root:input again, the group's access by its entry, for a member at a new login.
inside dpkg -i "/tmp/$3" >/dev/null
[ "$(owner "$event")" = root:input ] || fail "$event is $(owner "$event") after the upgrade"
has_entry "$event" && has_entry /dev/uinput || fail "no access list entry for the group"
[ "$(access "$event")" = rw ] || fail "a member may not use $event"
[ "$(access /dev/uinput)" = rw ] || fail "a member may not write uinput"
# A device that comes later gets the entry from the rule.
inside setfacl -x g:tervalin-input "$event"
inside udevadm trigger --action=add --settle --sysname-match="${event##*/}"
has_entry "$event" || fail "an added device has no entry"
[ "$(owner "$event")" = root:input ] || fail "an added $event is $(owner "$event")"
# Removing takes the entries off the devices present.
inside dpkg -r tervalin >/dev/null
! has_entry "$event" && ! has_entry /dev/uinput || fail "the entries outlived the package"
[ -z "$(access "$event")" ] || fail "a member may still use $event"
[ "$(owner "$event")" = root:input ] || fail "removing left $event $(owner "$event")"
inside udevadm control --exit
umount "$root/run" "$root/dev" "$root/sys" "$root/proc"
echo "package: upgraded and removed with udev in a virtual machine"
SCRIPT
umount "$root/proc"
status=0
"$source_dir/scripts/vm-run" --timeout 900 -- bash "$work/in-vm.sh" "$root" "$previous" "$name" || status=$?
mount -t proc proc "$root/proc"
case $status in
0) ;;
125) echo "skipped: no virtual machine could be started for the check with udev" ;;
*) fail "the check with udev in the virtual machine (status $status)" ;;
esac
