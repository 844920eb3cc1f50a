#!/usr/bin/env bash
# Tries the two commands as a newcomer would: a minimal Debian 12 root made by debootstrap, a
# user who has sudo and nothing else, this repository cloned into their home, then ./test and
# ./play --version as that user. Needs root, debootstrap and the network.
#   tools/fresh_root.sh FOLDER [COMMAND]   COMMAND defaults to "./test && ./play --version"
# FOLDER/root is the bare system, made once and never changed; each try runs in a copy of it,
# FOLDER/try, removed afterwards (KEEP_TRY=1 keeps it to look into), so that every try starts
# with nothing installed.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(mkdir -p "$1" && cd "$1" && pwd)"
command="${2:-./test && ./play --version}"
pristine="$folder/root"
root="$folder/try"

if [ ! -x "$pristine/bin/bash" ]; then
  debootstrap --variant=minbase --include=sudo,ca-certificates bookworm "$pristine" http://deb.debian.org/debian
fi
rm -rf "$root"
cp -a "$pristine" "$root"
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  # Only once nothing of this machine is mounted inside it any more.
  if [ "${KEEP_TRY:-0}" != 1 ] && ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
}
trap cleanup EXIT
for fs in proc sys dev dev/pts; do
  mountpoint -q "$root/$fs" || { mount --bind "/$fs" "$root/$fs" && mounted+=("$root/$fs"); }
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# debootstrap writes no hosts file; an installed system has one that names localhost.
[ -e "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
# The root shares this machine's host name, which sudo looks up on every call.
grep -qw "$(hostname)" "$root/etc/hosts" || printf '127.0.1.1\t%s\n' "$(hostname)" >>"$root/etc/hosts"

chroot "$root" /bin/bash -c '
  set -e
  command -v sudo >/dev/null || { apt-get update -q && apt-get install -y -q sudo ca-certificates; }
  id newcomer >/dev/null 2>&1 || useradd -m -s /bin/bash newcomer
  echo "newcomer ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/newcomer'
git clone -q "$repo" "$root/home/newcomer/taluma"
chroot "$root" chown -R newcomer:newcomer /home/newcomer/taluma
chroot "$root" su - newcomer -c "cd taluma && $command"
