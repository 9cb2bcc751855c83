#!/bin/bash
# Ctrl-C while a file is being loaded and its open or read waits (a fifo
# nobody writes, or one whose writer sends nothing), in every loading
# path of the mode: a /f: file, a file loaded from the console, from a
# script, and the script itself. The wait ends, the interrupt is reported
# and the session goes on with the rest of its input (a script ends with
# status 1), with nothing lost.
#
#   interrupt_loading.sh BINARY [SWITCH...]
#
# Each case starts the binary in a fresh directory with a fifo ff, waits
# until the process waits in that open or read (/proc/PID/syscall), sends
# SIGINT and compares the whole standard output, standard error and exit
# status with the table's.
# shellcheck source=mode_arguments.sh
. "$(dirname "$0")/mode_arguments.sh"
LIMIT=${LIMIT:-20} # seconds for every wait: generous, the machine may be loaded
FAILED=0
STANDARD=0
for switch in "${SWITCHES[@]}"; do [ "$switch" = --standard ] && STANDARD=1; done

SEES_SYSCALLS=0
cut -d' ' -f1 /proc/$$/syscall >/dev/null 2>&1 && SEES_SYSCALLS=1

# waiting_in_load PID HOLD: the process waits in the system call of HOLD:
# open (open or openat) or read (i386 numbers). A read case's open may
# wait a moment too, until the writer has opened the fifo.
waiting_in_load() {
    local call
    call=$(cut -d' ' -f1 "/proc/$1/syscall" 2>/dev/null) || return 1
    if [ "$2" = open ]; then [ "$call" = 5 ] || [ "$call" = 295 ]; else [ "$call" = 3 ]; fi
}

# check NAME HOLD INPUT STATUS STDOUT STDERR ARG...: HOLD is open (nobody
# opens ff for writing) or read (a writer holds it open and sends
# nothing); INPUT, STDOUT and STDERR are printf formats.
check() {
    local name=$1 hold=$2 input=$3 status=$4 stdout=$5 stderr=$6 dir="$WORK/$1" pid writer="" deadline got
    shift 6
    mkdir -p "$dir"
    mkfifo "$dir/ff"
    printf ': TEST-MODE ;\n' >"$dir/quiet.fs"
    printf 'S" ff" LOAD-FILE DROP\n.( after)\n' >"$dir/load.fs"
    printf 'S" ff" INCLUDED\n.( after)\n' >"$dir/include.fs"
    # shellcheck disable=SC2059
    printf "$input" >"$dir/in"
    if [ "$hold" = read ]; then
        sleep $((LIMIT + 5)) >"$dir/ff" &
        writer=$!
    fi
    (cd "$dir" && exec "$BIN" "${SWITCHES[@]}" "$@" <in >out 2>err) &
    pid=$!
    deadline=$((SECONDS + LIMIT))
    if [ $SEES_SYSCALLS = 1 ]; then
        until waiting_in_load "$pid" "$hold" || [ $SECONDS -ge $deadline ]; do sleep 0.02; done
    else
        sleep 0.5 # where /proc/PID/syscall cannot be read, a pause does instead
    fi
    kill -INT "$pid" 2>/dev/null
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.02; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    got=$?
    [ -n "$writer" ] && kill "$writer" 2>/dev/null && wait "$writer" 2>/dev/null
    # shellcheck disable=SC2059
    if [ "$got" != "$status" ] || ! cmp -s <(printf "$stdout") "$dir/out" || ! cmp -s <(printf "$stderr") "$dir/err"; then
        echo "FAIL $name (${SWITCHES[*]}): status $got, expected $status"
        echo "--- standard output:"
        cat "$dir/out"
        echo "--- standard error:"
        cat "$dir/err"
        FAILED=1
    fi
}

if [ $STANDARD = 0 ]; then
    session='1 2 + .\nBYE\n'
    after_loading='Loading quiet.fs\nLoading ff\nUNCAUGHT THROW -28 \n3 \nBYE EXECUTED.\n'
    from_console='S" ff" LOAD-FILE DROP\n1 2 + .\nBYE\n'
    after_console='Loading quiet.fs\nUNCAUGHT THROW -28 \n3 \nBYE EXECUTED.\n'
    for hold in open read; do
        check "file_argument_$hold" $hold "$session" 0 "$after_loading" '' /f:quiet.fs /f:ff
        check "console_load_$hold" $hold "$from_console" 0 "$after_console" '' /f:quiet.fs
    done
    check script_load_open open '' 1 '' 'load.fs:1: uncaught THROW -28: User interrupt\n' --script load.fs
    check script_load_read read '' 1 '' 'load.fs: uncaught THROW -28: User interrupt\n' --script load.fs
    check script_read read '' 1 '' 'ff: uncaught THROW -28: User interrupt\n' --script ff
else
    session='1 2 + .\nBYE\n'
    from_console='S" ff" INCLUDED\n1 2 + .\nBYE\n'
    check file_argument_open open "$session" 0 '3  ok\n' 'tarnwick: cannot open ff: Interrupted system call\n' /f:ff
    check file_argument_read read "$session" 0 '3  ok\n' 'ff:0: User interrupt\n' /f:ff
    check plain_argument_open open "$session" 0 '3  ok\n' 'tarnwick: cannot open ff: Interrupted system call\n' ff
    check plain_argument_read read "$session" 0 '3  ok\n' 'ff:0: User interrupt\n' ff
    check nested_open open "$session" 0 '3  ok\n' 'include.fs:1: User interrupt\n' /f:include.fs
    check nested_read read "$session" 0 '3  ok\n' 'ff:0: User interrupt\n' /f:include.fs
    check console_include_open open "$from_console" 0 '3  ok\n' 'stdin:1: User interrupt\n'
    check console_include_read read "$from_console" 0 '3  ok\n' 'ff:0: User interrupt\n'
    check console_require_open open 'REQUIRE ff\n1 2 + .\n' 0 '3  ok\n' 'stdin:1: User interrupt\n'
    check script_include_open open '' 1 '' 'include.fs:1: User interrupt\n' --script include.fs
    check script_include_read read '' 1 '' 'ff:0: User interrupt\n' --script include.fs
    check script_read read '' 1 '' 'ff:0: User interrupt\n' --script ff
fi
# The script's own open comes before anything runs: it ends the start-up.
check script_open open '' 1 '' 'tarnwick: cannot open ff: Interrupted system call\n' --script ff

[ $FAILED = 0 ] && echo "interrupted loading: all cases passed (${SWITCHES[*]:-no switch})"
exit $FAILED
