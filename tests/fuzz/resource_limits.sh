#!/bin/bash
# Start-up and a short session under resource limits: a small address
# space (ulimit -v), stack (-s), number of descriptors (-n) and file size
# (-f). Each run either behaves exactly as the run without the limit does
# or, for -v and -s, refuses to start with its one line on standard error
# and status 1; never a signal, a hang, or part of a session.
#
#   resource_limits.sh BINARY [SWITCH...]
#
# With --script last, the session is the script instead of the input.
#
# Limits the kernel itself cannot start the program under (an address
# space smaller than the program's text and data, a stack the arguments
# do not fit in) are left out: no code of the program runs there.
# shellcheck source=mode_arguments.sh
. "$(dirname "$0")/mode_arguments.sh"
cd "$WORK" || exit 1
FAILED=0
RUNS=${RUNS:-3}
printf ': TEST-MODE ;\n' >quiet.fs
printf '1 2 + .\n: SQ DUP * ;\n7 SQ .\nBYE\n' >session.in
REFUSALS=$'tarnwick: cannot map memory: Cannot allocate memory\ntarnwick: cannot map the data stack: Cannot allocate memory\ntarnwick: the stack limit (ulimit -s) is too small to start'

SCRIPT=0
[ "${SWITCHES[*]: -1}" = --script ] && SCRIPT=1

# run LIMITS SESSION: the binary under the ulimit options LIMITS with the
# session file as its input after /f:quiet.fs, or as its script; output
# in out and err, the status in STATUS. The environment is emptied: with
# the kernel's random gap it must fit in the smallest stack tried.
run() {
    local limits=$1 session=$2 arguments=(/f:quiet.fs) input=$2
    if [ $SCRIPT = 1 ]; then
        arguments=("$session")
        input=/dev/null
    fi
    env -i timeout -s KILL 20 /bin/bash -c "ulimit $limits; exec \"\$@\"" tarnwick "$BIN" "${SWITCHES[@]}" \
        "${arguments[@]}" <"$input" >out 2>err
    STATUS=$?
}

report() {
    echo "FAIL (${SWITCHES[*]:-no switch}) ulimit $1: status $STATUS"
    echo "--- standard output:"
    head -c 600 out
    echo "--- standard error:"
    head -c 600 err
    FAILED=1
}

run "-v unlimited" session.in
cp out reference.out
cp err reference.err
REFERENCE_STATUS=$STATUS

# check LIMITS [refusal allowed]: RUNS runs, each as the reference run
# or (with "refuse") a clean refusal.
check() {
    local limits=$1 may_refuse=${2:-} i
    for ((i = 0; i < RUNS; i++)); do
        run "$limits" session.in
        if [ "$STATUS" = "$REFERENCE_STATUS" ] && cmp -s out reference.out && cmp -s err reference.err; then
            continue
        fi
        if [ -n "$may_refuse" ] && [ "$STATUS" = 1 ] && [ ! -s out ] && [ "$(wc -l <err)" = 1 ] &&
            grep -qxF -f err <<<"$REFUSALS"; then
            continue
        fi
        report "$limits"
        return
    done
}

# Address spaces from just above what the kernel needs to load the
# program (its text, data and bss, and the first pages of the stack) to
# enough for every mode.
loaded=$(size "$BIN" | awk 'NR == 2 { print int($4 / 1024) }')
for kib in $((loaded + 300)) 2600 3000 3400 3600 4096 5000 6000 7000 7500 8000 12000 20000 27000 28000 28500 29000 40000; do
    [ "$kib" -gt $((loaded + 299)) ] && check "-v $kib" refuse
done
# Stacks from just above what the kernel needs for the arguments.
for kib in 12 14 16 20 24 32 64; do
    check "-s $kib" refuse
done
check "-v 4096 -s 16" refuse
check "-v 30000 -s 16" refuse
# A soft stack limit that is too small is raised: the run is as without it.
check "-S -s 12"

# Too few descriptors for the /f: file: it is named, the session goes on;
# for the script, the start-up ends.
run "-n 3" session.in
if [ $SCRIPT = 1 ]; then
    if [ "$STATUS" != 1 ] || [ -s out ] || [ "$(cat err)" != "tarnwick: cannot open session.in: Too many open files" ]; then
        report "-n 3"
    fi
elif [ "$STATUS" -ge 128 ] || ! grep -q 'cannot open quiet.fs: Too many open files' err || ! grep -qE '(^|OK )3 ' out; then
    report "-n 3"
fi

# A write past the file-size limit fails as a write does; nothing dies.
if [ "${SWITCHES[*]}" = "${SWITCHES[*]/--standard/}" ]; then
    printf 'S" big" R/W CREATE-FILE DROP CONSTANT F\n: W 10 0 DO 512 HERE F SYS_WRITE SYSCALL3 . LOOP ;\nW CR BYE\n' >big.in
    wanted='512 512 -1 -1 -1 -1 -1 -1 -1 -1 '
else
    printf 's" big" w/o create-file drop constant f\n: w 10 0 do here 512 f write-file 0<> . loop ;\nw cr bye\n' >big.in
    wanted='0 0 -1 -1 -1 -1 -1 -1 -1 -1 '
fi
rm -f big
run "-f 1" big.in
if [ "$STATUS" -ge 128 ] || ! grep -qF -- "$wanted" out || [ "$(stat -c %s big 2>/dev/null)" != 1024 ]; then
    report "-f 1"
fi

[ $FAILED = 0 ] && echo "resource limits: all cases passed (${SWITCHES[*]:-no switch})"
exit $FAILED
