#!/bin/bash
# Ctrl-C while Forth code runs: SIGINT throws -28 at the next NEXT, so a
# CATCH sees it, and uncaught it is reported and the session goes on. A
# host call that waits (a fifo, a full pipe) is ended first.
#
#   interrupt.sh BINARY
#
# Each scenario feeds the binary through a fifo, waits until it is busy
# running the line it was given (its CPU time grows), sends SIGINT, waits
# for the effect to show in the output, sends the next line, and at the
# end compares the whole standard output, standard error and exit status.
set -u

BIN=$(realpath "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
printf ': TEST-MODE ;\n' >"$WORK/quiet.fs"
FAILED=0
LIMIT=${LIMIT:-30} # seconds for every wait: generous, the machine may be loaded

# The process's user plus system time, in clock ticks.
cpu_ticks() {
    local stat rest
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    rest=${stat##*) }
    # shellcheck disable=SC2086
    set -- $rest
    echo $((${12} + ${13}))
}

# Wait until process $1 has used $2 more ticks than $3: it is running the
# loop it was sent, not still reading or starting.
wait_busy() {
    local pid=$1 more=$2 base=$3 now deadline=$((SECONDS + LIMIT))
    while now=$(cpu_ticks "$pid"); do
        [ "$now" -ge $((base + more)) ] && return 0
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.05
    done
    return 1
}

# Wait until the output file holds $2 occurrences of the text $3.
wait_output() {
    local file=$1 count=$2 text=$3 deadline=$((SECONDS + LIMIT))
    while [ "$(grep -o -F -- "$text" "$file" | wc -l)" -lt "$count" ]; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.05
    done
}

# Wait for process $1 to end, killing it if it does not; its exit status
# goes to STATUS (wait must run in this shell, not in a subshell).
wait_exit() {
    local pid=$1 deadline=$((SECONDS + LIMIT))
    while kill -0 "$pid" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ]; then
            kill -KILL "$pid" 2>/dev/null
            break
        fi
        sleep 0.05
    done
    wait "$pid"
    STATUS=$?
}

fail() {
    echo "FAIL $SCENARIO: $*"
    FAILED=1
}

# start SCENARIO [ARG...]: run the binary in a fresh directory with
# /f:quiet.fs and the ARGs, fed from a fifo on fd 3. The directory also
# holds a fifo ff for the scenarios whose host calls wait. The switches
# in SWITCHES go first.
start() {
    SCENARIO=$1
    shift
    DIR="$WORK/$SCENARIO"
    mkdir -p "$DIR"
    cp "$WORK/quiet.fs" "$DIR/"
    mkfifo "$DIR/in" "$DIR/ff"
    # shellcheck disable=SC2086
    (cd "$DIR" && exec "$BIN" ${SWITCHES:-} /f:quiet.fs "$@" <in >out 2>err) &
    PID=$!
    exec 3>"$DIR/in"
}

# send LINE: one input line.
send() { printf '%s\n' "$1" >&3; }

# interrupt_busy TEXT COUNT: once the line just sent keeps the process
# busy, send SIGINT and wait until TEXT has appeared COUNT times.
interrupt_busy() {
    local base
    base=$(cpu_ticks "$PID") || base=0
    if ! wait_busy "$PID" 20 "$base"; then
        fail "never got busy"
        return 1
    fi
    kill -INT "$PID"
    if ! wait_output "$DIR/out" "$2" "$1"; then
        fail "no '$1' after SIGINT"
        return 1
    fi
}

# interrupt_repeatedly TEXT: like interrupt_busy, but five SIGINTs 20 ms
# apart, as from an impatient user: the later ones arrive while the first
# is still on its way to the next NEXT.
interrupt_repeatedly() {
    local base i
    base=$(cpu_ticks "$PID") || base=0
    if ! wait_busy "$PID" 20 "$base"; then
        fail "never got busy"
        return 1
    fi
    for i in 1 2 3 4 5; do
        kill -INT "$PID" 2>/dev/null
        sleep 0.02
    done
    if ! wait_output "$DIR/out" 1 "$1"; then
        fail "no '$1' after SIGINT"
        return 1
    fi
}

# interrupt_until_report TEXT: once the line just sent keeps the process
# busy, send SIGINT every 100 ms until TEXT is on its standard error.
interrupt_until_report() {
    local base deadline=$((SECONDS + LIMIT))
    base=$(cpu_ticks "$PID") || base=0
    if ! wait_busy "$PID" 20 "$base"; then
        fail "never got busy"
        return 1
    fi
    while ! grep -q -F -- "$1" "$DIR/err"; do
        if [ $SECONDS -ge $deadline ]; then
            fail "no '$1' on standard error after SIGINT"
            return 1
        fi
        kill -INT "$PID" 2>/dev/null
        sleep 0.1
    done
}

# wait_idle TEXT: wait until TEXT is in the output and the process sleeps,
# waiting for its next input line.
wait_idle() {
    local deadline=$((SECONDS + LIMIT)) state
    wait_output "$DIR/out" 1 "$1" || { fail "no '$1'"; return 1; }
    while state=$(awk '{print $3}' "/proc/$PID/stat" 2>/dev/null); do
        [ "$state" = S ] && return 0
        [ $SECONDS -ge $deadline ] && break
        sleep 0.05
    done
    fail "never waited for input"
    return 1
}

# interrupt_blocked TEXT: once TEXT is in the output and the process
# sleeps (in the host call that waits), send SIGINT and wait until
# "THROW -28" appears.
interrupt_blocked() {
    wait_idle "$1" || return 1
    sleep 0.2
    kill -INT "$PID"
    wait_output "$DIR/out" 1 'THROW -28' || { fail "no 'THROW -28' after SIGINT"; return 1; }
}

# The descriptors of process $1 open on the fifo ff.
descriptors_on_ff() { find "/proc/$1/fd" -lname '*/ff' 2>/dev/null | wc -l; }

# finish EXPECTED_STATUS: close the input, wait for the end and compare
# the output with $EXPECTED (after the optional filter in $FILTER), and
# standard error with $EXPECTED_ERR (empty when it is not set).
finish() {
    local actual
    exec 3>&-
    wait_exit "$PID"
    [ "$STATUS" = "$1" ] || fail "exit status $STATUS, expected $1"
    actual=$(${FILTER:-cat} <"$DIR/out"; echo x)
    actual=${actual%x}
    if [ "$actual" != "$EXPECTED" ]; then
        fail "output differs"
        diff <(printf '%s' "$EXPECTED") <(printf '%s' "$actual") | head -20
    fi
    [ "$(cat "$DIR/err")" = "${EXPECTED_ERR:-}" ] || fail "standard error: $(head -c 300 "$DIR/err")"
    FILTER= EXPECTED_ERR= SWITCHES=
    return 0
}

# The output of loop_in_host_calls with its run of stars made one "+".
stars_to_plus() { sed -e '2s/^\*\{1,\}/+/'; }

SNAPSHOT_WORDS='VARIABLE H0  VARIABLE L0  VARIABLE B0
: SNAP ( -- ) HERE H0 !  LATEST @ L0 !  BASE @ B0 ! ;
: SAME ( -- ) HERE H0 @ =  LATEST @ L0 @ =  BASE @ B0 @ =  . . . ;'

# An endless loop, interrupted twice; the session is unchanged in between.
start endless_loop_uncaught
send "$SNAPSHOT_WORDS"
send ': X BEGIN AGAIN ;  : TW 7 ;'
send 'SNAP X'
interrupt_busy 'THROW -28' 1
send 'SAME 1 2 + . X'
interrupt_busy 'THROW -28' 2
send 'TW . BYE'
EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
-1 -1 -1 3 UNCAUGHT THROW -28 
7 
BYE EXECUTED.
'
finish 0

# CATCH at the console gets -28 on the stack, and nothing is printed.
start endless_loop_caught
send ': X BEGIN AGAIN ;'
send "' X CATCH ."
interrupt_busy '-28' 1
send '1 2 + . BYE'
EXPECTED='Loading quiet.fs
-28 3 
BYE EXECUTED.
'
finish 0

# A CATCH compiled into a word gets it the same way.
start endless_loop_caught_in_a_word
send ": X BEGIN AGAIN ;  : Y ( -- n ) 100 ['] X CATCH + ;"
send 'Y .'
interrupt_busy '72' 1
send 'Y .'
interrupt_busy '72' 2
send 'BYE'
EXPECTED='Loading quiet.fs
72 72 
BYE EXECUTED.
'
finish 0

# Nested DO loops long enough never to end: the interrupt drops their
# loop parameters with the rest of the return stack; the data stack and
# later loops are fine.
start long_do_loop
send ': L 1000000 0 DO 1000000 0 DO LOOP LOOP ;  : FIVE 0 5 0 DO 1+ LOOP ;'
send '5 L'
interrupt_busy 'THROW -28' 1
send '.S FIVE . BYE'
EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
( 5 ) 5 
BYE EXECUTED.
'
finish 0

# A loop whose cells native code keeps in registers all the while: the
# stack after the interrupt holds every cell, as between two primitives.
start loop_keeps_its_cells
send ': R3 ( a b c -- a b c ) BEGIN 1000000 0 DO ROT LOOP AGAIN ;'
send '1 2 3 R3'
interrupt_busy 'THROW -28' 1
send 'DEPTH . + + . BYE'
EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
3 6 
BYE EXECUTED.
'
finish 0

# Cells that go in registers from a branch to its target, and are moved
# there where the two ways meet: every cell is on the stack after the
# interrupt (two to four of them, as between any two primitives of the
# loop; the deepest two are 1 and 2). keeps_its_cells NAME DEFINITION RUN
keeps_its_cells() {
    start "$1"
    send "$2"
    send "$3"
    interrupt_busy 'THROW -28' 1
    send 'DEPTH 2 5 WITHIN . DEPTH 1- PICK DEPTH 2 - PICK + . BYE'
    EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
-1 3 
BYE EXECUTED.
'
    finish 0
}
keeps_its_cells branches_keep_their_cells \
    ': BR ( a b -- a b ) BEGIN 2DUP < IF SWAP 1+ 1- THEN AGAIN ;' '1 2 BR'
# The same in a DO loop with a branch, whose head keeps its cells in
# registers from one turn to the next.
keeps_its_cells do_loop_keeps_its_cells \
    ': DI ( a b -- a b ) BEGIN 1000000 0 DO 2DUP < IF SWAP THEN LOOP AGAIN ;' '1 2 DI'

# A loop that spends its time writing: the interrupt mostly lands in the
# host's write routine, which finishes before the THROW. The stars are
# removed before the comparison.
start loop_in_host_calls
send ': P BEGIN 42 EMIT AGAIN ;'
send 'P'
interrupt_busy 'THROW -28' 1
send '1 2 + . BYE'
EXPECTED='Loading quiet.fs
+UNCAUGHT THROW -28 
3 
BYE EXECUTED.
'
FILTER=stars_to_plus
finish 0

# Ctrl-C pressed five times while a long CMOVE runs: most of the time
# goes into its repeated move, where the first interrupt is stepped one
# byte at a time, so the later ones arrive in the middle of that. The
# result is one report (uniq folds any repeats).
start repeated_interrupts_in_a_long_primitive
send ': C BEGIN HERE 1000 + HERE 100000 CMOVE AGAIN ;'
send 'C'
interrupt_repeatedly 'THROW -28'
send '1 2 + . BYE'
EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
3 
BYE EXECUTED.
'
FILTER=uniq
finish 0

# Ctrl-C while the system waits for a line does nothing: no Forth code
# is running, and none is stopped once the next line comes.
start interrupt_while_waiting_for_input
send '1 2 + .'
wait_idle '3 '
kill -INT "$PID"
sleep 0.3
send '4 5 + . BYE'
EXPECTED='Loading quiet.fs
3 9 
BYE EXECUTED.
'
finish 0

# The end of input after an interrupt still ends the program normally.
start end_of_input_after_interrupt
send ': X BEGIN AGAIN ; X'
interrupt_busy 'THROW -28' 1
EXPECTED='Loading quiet.fs
UNCAUGHT THROW -28 
END OF FILE
Enter to continue...'
finish 10

# Ctrl-C while a word waits in a host call: the call ends, the word is
# stopped with -28, and no descriptor is left open. The descriptor
# number the next open gets shows that nothing leaked.
SAME_DESCRIPTOR='S" quiet.fs" R/O OPEN-FILE DROP DUP CLOSE-FILE DROP'

# An open of a fifo nobody writes.
start open_waits_for_a_writer
send "$SAME_DESCRIPTOR CONSTANT FD0"
send '7 . S" ff" R/O OPEN-FILE'
interrupt_blocked '7 '
send "DROPALL $SAME_DESCRIPTOR FD0 = . 1 2 + . BYE"
EXPECTED='Loading quiet.fs
7 UNCAUGHT THROW -28 
-1 3 
BYE EXECUTED.
'
finish 0

# A read of a fifo whose writer (this script) stays silent; the word
# stops, the file stays open for the program to close.
start read_of_an_empty_fifo
exec 4<>"$DIR/ff"
send 'S" ff" R/O OPEN-FILE DROP CONSTANT F'
send '7 . HERE 10 F READ-FILE'
interrupt_blocked '7 '
send 'DROPALL F CLOSE-FILE . 1 2 + . BYE'
EXPECTED='Loading quiet.fs
7 UNCAUGHT THROW -28 
0 3 
BYE EXECUTED.
'
finish 0
exec 4>&-

# Writes to a fifo whose reader (this script) never reads: the loop
# fills it, then waits. Five Ctrl-Cs in a burst give one report.
start write_to_a_full_fifo
exec 4<>"$DIR/ff"
send 'S" ff" O_WRONLY OPEN-FILE DROP CONSTANT F'
send ': W ( -- ) BEGIN 100 HERE F SYS_WRITE SYSCALL3 DROP AGAIN ;'
send '7 . W'
wait_idle '7 ' && sleep 0.2
for i in 1 2 3 4 5; do
    kill -INT "$PID" 2>/dev/null
    sleep 0.02
done
wait_output "$DIR/out" 1 'THROW -28' || fail "no 'THROW -28' after SIGINT"
send 'DROPALL F CLOSE-FILE . 1 2 + . BYE'
EXPECTED='Loading quiet.fs
7 UNCAUGHT THROW -28 
0 3 
BYE EXECUTED.
'
FILTER=uniq
finish 0
exec 4>&-

# A /f: argument naming a fifo nobody writes: the open at start-up ends,
# reported as an uncaught -28, and the session starts.
start load_waits_for_a_writer /f:ff
interrupt_blocked 'Loading ff'
send '1 2 + . BYE'
EXPECTED='Loading quiet.fs
Loading ff
UNCAUGHT THROW -28 
3 
BYE EXECUTED.
'
finish 0

# A /f: fifo that sends a definition and then stays silent: the load
# ends there, closing the fifo; what it defined stays.
start load_of_a_silent_fifo /f:ff
exec 4<>"$DIR/ff"
printf ': TW ( -- n ) 7 ;\n' >&4
wait_idle 'Loading ff' && sleep 0.2
kill -INT "$PID"
wait_output "$DIR/out" 1 'THROW -28' || fail "no 'THROW -28' after SIGINT"
[ "$(descriptors_on_ff "$PID")" = 0 ] || fail "the fifo is still open"
send 'TW . BYE'
EXPECTED='Loading quiet.fs
Loading ff
UNCAUGHT THROW -28 
7 
BYE EXECUTED.
'
finish 0
exec 4>&-

# The wait for a key after a program's exit code ends with Ctrl-C as with
# a key, and the program ends with that code.
start exit_waits_for_a_key
send '5 SYS_EXIT SYSCALL1'
wait_idle 'Enter to continue...' && sleep 0.2
kill -INT "$PID"
deadline=$((SECONDS + LIMIT))
while kill -0 "$PID" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
kill -0 "$PID" 2>/dev/null && fail "still waits after SIGINT"
EXPECTED='Loading quiet.fs
EXIT CODE: 5
Enter to continue...'
finish 5

# The standard mode. A loop that catches whatever its THROWs and its
# inner loop raise stops only when a Ctrl-C lands in THROW's own body,
# where the machine cannot throw -28 and restarts instead: that restart
# reports the interrupt as an uncaught exception and goes on in the
# standard interpreter (the standard ROT, names in any case, status 0 at
# the end of input).
STANDARD_LOOP=": t1 ( -- ) 1 throw ;
: l2 ( -- ) begin ['] t1 catch drop again ;
: l ( -- ) begin ['] l2 catch drop again ;"
SWITCHES=--standard
start standard_interrupt_in_throw
send "$STANDARD_LOOP"
send 'l'
interrupt_until_report 'User interrupt'
send '1 2 3 rot . . . depth .'
EXPECTED=' ok
 ok
 ok
1 3 2 0  ok
'
EXPECTED_ERR='stdin:4: User interrupt'
finish 0

# The same in a script: the report names the script's line, status 1.
mkdir -p "$WORK/standard_script_interrupt_in_throw"
printf '%s\nl\n.( never)\n' "$STANDARD_LOOP" >"$WORK/standard_script_interrupt_in_throw/loop.fs"
SWITCHES='--standard --script loop.fs'
start standard_script_interrupt_in_throw
interrupt_until_report 'User interrupt'
EXPECTED=''
EXPECTED_ERR='loop.fs:4: User interrupt'
finish 1

exit $FAILED
