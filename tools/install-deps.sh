#!/usr/bin/env bash
# Installs what building and testing Tarnwick needs on Debian 12 (amd64):
# the i386 architecture, the 32-bit C++ toolchain, the i386 readline and
# ncurses libraries for the console, CMake, the header-only xbyak encoder
# that native mode is built with, groff and man for the man page's tests,
# and gforth (whose package holds the Hayes core tests the standard mode
# runs). Does nothing when all of it is already there, so it
# is cheap to run before every build.
set -euo pipefail

packages=(cmake make g++ g++-multilib binutils libreadline-dev:i386 libncurses-dev:i386 groff-base man-db gforth libxbyak-dev)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
has_i386=true
dpkg --print-foreign-architectures | grep -qx i386 || has_i386=false

if [ ${#missing[@]} -eq 0 ] && $has_i386; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]:-i386 architecture}"
if ! $has_i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
