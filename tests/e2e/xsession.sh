# Helpers for driving a program on a private X display: start Xvfb and a window manager,
# start the program, find its windows, click, type, take screenshots and read their pixels.
# Sourced by the end-to-end test; every process started here ends in cleanup (trap EXIT).

session_pids=()
session_dir=$(mktemp -d)
program_pid=

cleanup() {
    set +e
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill "${session_pids[i]}" 2>/dev/null
        wait "${session_pids[i]}" 2>/dev/null
    done
    rm -rf "$session_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && xwininfo -root -tree 2>/dev/null | grep '"' >&2
    [ -s "$session_dir/program.log" ] && tail -n 40 "$session_dir/program.log" >&2
    exit 1
}

# Runs the command until it succeeds, for at most $timeout seconds (default 10).
wait_for() {
    local deadline=$((SECONDS + ${timeout:-10}))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# Xvfb on a free display, then openbox for frames, activation and the close key.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session_dir/display" \
        2>"$session_dir/xvfb.log" &
    session_pids+=($!)
    wait_for grep -q '[0-9]' "$session_dir/display" || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$session_dir/display")
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_for wm_running || fail "openbox did not start"
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts the program in the background; its pid is in $program_pid.
start_program() {
    "$@" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
    session_pids+=($program_pid)
}

program_alive() {
    kill -0 "$program_pid" 2>/dev/null
}

# The exit status of the program once it has ended (fails if it runs on for 10 seconds).
program_status() {
    wait_for program_ended || return 1
    wait "$program_pid"
}

program_ended() {
    ! program_alive || ps -o stat= -p "$program_pid" | grep -q Z
}

# The id of the visible window titled exactly $1, once it is mapped and painted.
window_id() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

has_window() {
    [ -n "$(window_id "$1")" ]
}

wait_window() {
    wait_for has_window "$1" || fail "no window titled \"$1\""
    window_id "$1"
}

# Client area of a window: "left top width height" on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ +Width/ { w = $NF } /^ +Height/ { h = $NF } END { print x, y, w, h }'
}

# Clicks at x,y within the client area of window $1, activating (and so raising) it first.
click() {
    xdotool windowactivate --sync "$1" mousemove --window "$1" "$2" "$3" click 1
}

# Makes window $1 the active one and types the text or presses the keys that follow.
type_into() {
    xdotool windowactivate --sync "$1" type --delay 20 "$2"
}

press_keys() {
    local window=$1
    shift
    xdotool windowactivate --sync "$window" key "$@"
}

# A screenshot of the whole screen into $1 (PPM).
screenshot() {
    xwd -root -silent | convert xwd:- "$1"
}

# A hash of the pixels of the rectangle x y w h of the screen.
region_hash() {
    screenshot "$session_dir/shot.ppm"
    convert "$session_dir/shot.ppm" -crop "$3x$4+$1+$2" +repage rgb:- | md5sum | cut -d' ' -f1
}

# How many pixels of the rectangle x y w h of screenshot $1 have the colour r,g,b ($6).
colour_count() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -format %c histogram:info:- \
        | awk -v colour="($6)" '{ gsub(/ /, "") } index($0, colour) { sum += $1 } END { print sum + 0 }'
}

# A hash of the rectangle x y w h of the client area of window $1, as the window holds it: what
# lies over the window on the screen does not count.
window_hash() {
    xwd -id "$1" -silent | convert xwd:- -crop "$4x$5+$2+$3" +repage rgb:- | md5sum | cut -d' ' -f1
}

# Whether the hash of the rectangle x y w h of window $1 is $6.
window_is() {
    [ "$(window_hash "$1" "$2" "$3" "$4" "$5")" = "$6" ]
}

# Whether the rectangle x y w h of window $1 shows what it showed at the last call; that hash
# is in $settled. Start with settled= and call it through wait_for: it succeeds once the
# painting is done.
window_settled() {
    local now
    now=$(window_hash "$1" "$2" "$3" "$4" "$5")
    [ "$now" = "$settled" ] && return 0
    settled=$now
    return 1
}

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}
