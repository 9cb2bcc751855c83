#!/bin/sh
# make install into a temporary DESTDIR: the stripped program, its man page
# and its documents land under PREFIX, the installed program runs a script
# through its #! line, man reads the installed page, and make uninstall
# leaves nothing behind.
#   install.sh SOURCE_ROOT BUILD_DIR
set -u
root=$1 build=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
prefix=/opt/tarnwick-test
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

make -s -C "$root" install BUILD_DIR="$build" DESTDIR="$dest" PREFIX="$prefix" >"$dest/make.log" 2>&1 ||
    { cat "$dest/make.log"; fail "make install"; }
installed=$dest$prefix

for file in bin/tarnwick share/man/man1/tarnwick.1 share/doc/tarnwick/README.md share/doc/tarnwick/glossary.md; do
    [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -x "$installed/bin/tarnwick" ] || fail "the program is not executable"
if readelf -S "$installed/bin/tarnwick" | grep -q '\.symtab'; then fail "the program is not stripped"; fi

version=$("$installed/bin/tarnwick" --version)
# The version, TARNWICK_VERSION of machine/sizes.h, as the cases have it.
expected_version=$(cat "$root/tests/fixtures/facts/VERSION")
[ "$version" = "Tarnwick $expected_version" ] || fail "the installed program says: $version"

printf '#!/usr/bin/env -S tarnwick --script\n." installed " 1 ARGV TELL CR\n' >"$dest/prog.fs"
chmod +x "$dest/prog.fs"
out=$(PATH="$installed/bin:$PATH" "$dest/prog.fs" here)
[ "$out" = "installed here" ] || fail "a script run by the installed program printed: $out"

page=$(MANPAGER=cat MANWIDTH=80 man -l "$installed/share/man/man1/tarnwick.1" 2>"$dest/man.err")
echo "$page" | grep -q '^TARNWICK(1)' || fail "man -l does not show the page: $(cat "$dest/man.err")"
echo "$page" | grep -q 'DIFFERENCES FROM STANDARD FORTH' || fail "the installed page has no differences section"

make -s -C "$root" uninstall BUILD_DIR="$build" DESTDIR="$dest" PREFIX="$prefix" >/dev/null 2>&1 ||
    fail "make uninstall"
left=$(find "$installed" -type f 2>/dev/null)
[ -z "$left" ] || fail "make uninstall left: $left"

[ $failures -eq 0 ] || exit 1
echo "installed, run, read and removed again"
