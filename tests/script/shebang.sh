#!/bin/sh
# Scripts run as a user runs them: executable files whose first line is
# #!/usr/bin/env -S tarnwick --script, started from a shell with the build
# directory on PATH, with arguments, piped standard input, errors and
# their statuses.
#   shebang.sh BUILD_DIR
set -u
build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
PATH="$build_dir:$PATH"
export PATH
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR COMMAND...
check() {
    name=$1 status=$2 out=$3 err=$4
    shift 4
    "$@" >stdout 2>stderr
    got=$?
    if [ "$got" != "$status" ] || [ "$(cat stdout)" != "$out" ] || [ "$(cat stderr)" != "$err" ]; then
        echo "FAIL: $name"
        echo "  status $got (expected $status)"
        echo "  stdout: $(cat stdout)"
        echo "  stderr: $(cat stderr)"
        failures=$((failures + 1))
    fi
}

script() {
    { echo '#!/usr/bin/env -S tarnwick --script'; cat; } >"$1"
    chmod +x "$1"
}

script upcase.fs <<'FORTH'
\ Copies standard input to standard output in upper case, then names
\ its arguments.
: UPPER ( c -- C ) DUP [CHAR] a >= OVER [CHAR] z <= AND IF 32 - THEN ;
: COPY ( -- )
    BEGIN BUF 1 0 READ-FILE DROP WHILE BUF C@ UPPER EMIT REPEAT ;
: NAMES ( -- ) ARGC 1 ?DO I ARGV TELL ." ;" LOOP ;
COPY NAMES CR
FORTH
check "arguments and piped standard input" 0 "HELLO, WORLD
TWO LINES
a;b c;" "" sh -c 'printf "hello, world\ntwo lines\n" | ./upcase.fs a "b c"'

check "a script in a pipeline" 0 "2" "" sh -c 'printf "ab\n" | ./upcase.fs | head -1 | tr -d "\n" | wc -c'

script name.fs <<'FORTH'
0 ARGV TELL CR
FORTH
check "ARGV 0 is the path the shell gave" 0 "./name.fs" "" ./name.fs
mkdir sub
cp name.fs sub/
check "also when the script is found through PATH" 0 "$work/sub/name.fs" "" env PATH="$work/sub:$PATH" name.fs

script status.fs <<'FORTH'
1 ARGV NUMBER DROP SYS_EXIT SYSCALL1
FORTH
check "the exit service's code is the shell's status" 0 "" "" sh -c './status.fs 7; test $? -eq 7'
check "used in a condition" 0 "failed" "" sh -c 'if ./status.fs 1; then echo ok; else echo failed; fi'

# comment_lines FIRST LAST: comment lines numbered FIRST to LAST.
comment_lines() {
    i=$1
    while [ "$i" -le "$2" ]; do
        echo "\\ line $i of comments to fill several chunks of the file"
        i=$((i + 1))
    done
}

# An error far past the first 4,096-byte chunk names its own line.
{
    comment_lines 2 400
    echo ': LAST ( -- ) ." last" ;'
    echo 'LAST CR'
    echo '  1 2 MISSPELT 3'
    echo '." never"'
} | script long.fs
check "an error in a long script" 1 "last" "./long.fs:403: Undefined word: MISSPELT" ./long.fs

# A file loaded in the middle of a long script: the script goes on after
# it, past its first chunk, and still counts its own lines.
printf '." lib" CR\n' >lib.fs
{
    comment_lines 2 150
    echo 'S" lib.fs" LOAD-FILE . ." rest of the line" CR'
    comment_lines 152 300
    echo '." back" CR MISSPELT'
} | script loads.fs
check "a load in a long script" 1 "0 rest of the line
lib
back" "./loads.fs:301: Undefined word: MISSPELT" ./loads.fs

# The line that loads a file crosses from one chunk into the next, cut in
# the file name, in LOAD-FILE, before and after its blank, in the words
# after it and before its newline: the whole line runs first. The #! line
# and the filler before the load line take 4096 - CUT bytes.
for cut in 5 15 20 21 30 39; do
    {
        printf '%*s\n' $((4096 - cut - 37)) '\'
        echo 'S" lib.fs" LOAD-FILE . ." the line" CR'
        echo '." next" CR MISSPELT'
    } | script crossing.fs
    check "a load line cut $cut bytes after its start" 1 "0 the line
lib
next" "./crossing.fs:4: Undefined word: MISSPELT" ./crossing.fs
done

script fault.fs <<'FORTH'
." reading" CR
-4 @ .
FORTH
check "a fault" 1 "reading" "./fault.fs:3: uncaught THROW -9: Invalid memory address" ./fault.fs

check "the shell sees the error's status" 0 "1" "" sh -c './fault.fs >/dev/null 2>&1; echo $?'

# The standard mode's scripts, started through the two forms of #! line:
# env -S splits the switches, the kernel gives them as one argument.
printf '#!/usr/bin/env -S tarnwick --standard --script\n1 argv type cr\n' >std-env.fs
printf '#!%s/tarnwick --standard --script\n1 argv type cr foo\n' "$build_dir" >std-kernel.fs
chmod +x std-env.fs std-kernel.fs
check "a standard script through env -S" 0 "a" "" ./std-env.fs a
check "a standard script whose switches the kernel gives as one argument" 1 "b" \
    "./std-kernel.fs:2: Undefined word: foo" ./std-kernel.fs b

if [ $failures -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all passed"
