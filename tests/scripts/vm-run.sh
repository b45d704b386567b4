#!/usr/bin/env bash
# scripts/vm-run answers with the command's own status and output, 124 when the time-out stops
# the machine and 125 when the machine does not start (CTest's skip), never one for the other.
# A stand-in qemu plays the machine: it runs the job the script wrote, here, as the machine's
# start-up script would. The kernel is a stand-in already in the cache.
source "$(dirname "$0")/standins.sh"

cat >"$work/bin/qemu-system-x86_64" <<'STANDIN'
#!/usr/bin/env bash
case "${QEMU:-}" in
fail) echo "qemu: cannot start" >&2; exit 1 ;;
hang) exec sleep 60 ;;
esac
while [ $# -gt 0 ]; do
  [ "$1" = -initrd ] && scratch=$(dirname "$2")
  shift
done
bash "$scratch/job"
echo $? >"$scratch/status"
STANDIN
cat >"$work/bin/apt-cache" <<'STANDIN'
#!/usr/bin/env bash
printf 'linux-image-amd64\n  Depends: linux-image-0.0.0-test-amd64\n'
STANDIN
chmod +x "$work/bin"/*
export TERVALIN_VM_CACHE="$work/cache"
kernel="$TERVALIN_VM_CACHE/linux-image-0.0.0-test-amd64"
mkdir -p "$kernel/modules" "$work/here"
touch "$kernel/vmlinuz" "$kernel/modules/order"
sed -n 's/^wanted="\(.*\)"$/\1/p' "$root/scripts/vm-run" >"$kernel/wanted"

# name | how the machine behaves | command | status expected | output expected
cases=(
  "the command's status and output|run|echo \"in \$PWD: \$GTEST_FILTER\"; exit 3|3|in $work/here: a b*"
  "the command passes|run|true|0|"
  "the machine does not start|fail|true|125|"
  "the time-out stops the machine|hang|true|124|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name qemu command expected output <<<"$c"
  status=0
  out=$(cd "$work/here" && QEMU=$qemu GTEST_FILTER='a b*' "$root/scripts/vm-run" --timeout 2 -- bash -c "$command" 2>/dev/null) ||
    status=$?
  [ "$status" -eq "$expected" ] || fail "$name: exited $status, expected $expected"
  [ -z "$output" ] || [ "$out" = "$output" ] || fail "$name: printed '$out', expected '$output'"
done

exit $((failures > 0))
