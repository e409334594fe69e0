#!/usr/bin/env bash
# Start-up and memory of the program against a minimal Qt Widgets program, on Xvfb with openbox,
# alternating over $RUNS runs (default 15): time from exec to the first painted main window and
# resident memory once painted and idle, medians and ratios; and, for the program, the time
# from the click on each reference window's opener to that window's first paint.
# Usage: bench/run.sh build-directory
set -euo pipefail
build=$(realpath "${1:?usage: bench/run.sh build-directory}")
runs=${RUNS:-15}
source "$(dirname "$0")/../tests/e2e/xsession.sh"

log=$session_dir/bench.log

# Starts $1 with stderr to $log; $start is the time just before exec, in microseconds.
launch() {
    : >"$log"
    (
        echo "${EPOCHREALTIME/./}" >"$session_dir/start"
        exec "$1" 2>"$log"
    ) &
    program_pid=$!
    session_pids+=($program_pid)
}

painted() {
    grep -q "^painted	$1	" "$log"
}

# Time of the first paint of window $1 after the release in microseconds: "paint release".
paint_times() {
    wait_for painted "$1" || fail "no paint of \"$1\""
    grep "^painted	$1	" "$log" | head -n 1 | cut -f 3,4 | tr '\t' ' '
}

rss() {
    awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status"
}

# Resident memory in kB once two readings 100 ms apart agree.
idle_rss() {
    local previous=-1 current
    for _ in $(seq 50); do
        current=$(rss)
        [ "$current" = "$previous" ] && break
        previous=$current
        sleep 0.1
    done
    echo "$current"
}

stop() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
}

milliseconds() { # from microseconds $2 to $1
    awk -v to="$1" -v from="$2" 'BEGIN { printf "%.2f\n", (to - from) / 1000 }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of $2 (window title $3); appends start-up ms and memory kB to files named $1.*.
measure_start() {
    launch "$2"
    read -r paint _ < <(paint_times "$3")
    milliseconds "$paint" "$(cat "$session_dir/start")" >>"$session_dir/$1.start"
    idle_rss >>"$session_dir/$1.rss"
}

# The click on an opener at x,y of window $2 until window $3 is painted, in ms, to file $1.
measure_open() {
    click "$(window_id "$2")" "$4" "$5"
    read -r paint release < <(paint_times "$3")
    milliseconds "$paint" "$release" >>"$session_dir/$1.open"
}

start_display
for ((run = 1; run <= runs; run++)); do
    # Alternate which program goes first, so neither always finds warm caches.
    for program in $( ((run % 2)) && echo "tolvar minimal" || echo "minimal tolvar"); do
        if [ "$program" = minimal ]; then
            measure_start minimal "$build/bench/minimal" minimal
        else
            measure_start tolvar "$build/bench/tolvar_bench" Form1
            measure_open notes Form1 NOTES 516 144
            measure_open matching NOTES MATCHING 350 34
            measure_open web Form1 "Web Page Link" 44 408
        fi
        stop
    done
done

report() { # label, file, unit
    printf '%-34s %10s %s\n' "$1" "$(median <"$session_dir/$2")" "$3"
}
echo "medians over $runs runs"
report "start-up, tolvar" tolvar.start ms
report "start-up, minimal" minimal.start ms
report "resident memory, tolvar" tolvar.rss kB
report "resident memory, minimal" minimal.rss kB
report "first open of NOTES" notes.open ms
report "first open of MATCHING" matching.open ms
report "first open of Web Page Link" web.open ms
start_ratio=$(ratio "$(median <"$session_dir/tolvar.start")" "$(median <"$session_dir/minimal.start")")
rss_ratio=$(ratio "$(median <"$session_dir/tolvar.rss")" "$(median <"$session_dir/minimal.rss")")
printf '%-34s %10s (goal <= 1.2)\n' "start-up ratio tolvar / minimal" "$start_ratio" \
    "memory ratio tolvar / minimal" "$rss_ratio"
