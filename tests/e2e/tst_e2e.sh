#!/usr/bin/env bash
# The built program on a real X display, driven with real input: its main window, the
# computation, the error report, the reference windows and the end of the program.
# Usage: tst_e2e.sh path/to/tolvar
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

tolvar=${1:?usage: tst_e2e.sh path/to/tolvar}

# Places in Form1's client area, in pixels (twips / 15).
text3=(416 100)
inches=(308 144)
cm=(416 144)
details=(516 144)
website=(44 408)
result_boxes=("344 192 81 25" "344 248 81 25" "344 312 81 25") # Text5, Text7, Text9
picture_inside=(10 10 253 365)                                  # Picture1 within its border
# Command1 on Form2 sits in Picture1, whose inside begins at 10,10.
matching_notes=(350 34)
# The upper part of Text1 on Form2 and on Form3.
notes_text1=(432 8 249 100)
matching_text1=(8 16 489 100)

# Hashes of the three result boxes of the window whose client area starts at $1,$2.
result_hashes() {
    local box
    for box in "${result_boxes[@]}"; do
        read -r x y w h <<<"$box"
        region_hash $(($1 + x)) $(($2 + y)) "$w" "$h"
    done
}

results_all_changed() { # left top, then the three earlier hashes
    local now
    mapfile -t now < <(result_hashes "$1" "$2")
    [ "${now[0]}" != "$3" ] && [ "${now[1]}" != "$4" ] && [ "${now[2]}" != "$5" ]
}

no_window() {
    ! has_window "$1"
}

# The drawing's green fills Picture1 but for a 7-pixel strip at its right, which shows the
# button face (the window's background at its corner); $picture_fault says what is wrong.
picture_shown() {
    local shot=$session_dir/form1.ppm left=$1 top=$2 face green strip
    read -r px py pw ph <<<"${picture_inside[*]}"
    screenshot "$shot"
    green=$(colour_count "$shot" $((left + px)) $((top + py)) "$pw" "$ph" 186,255,178)
    picture_fault="Picture1 shows $green pixels of the drawing's green"
    [ "$green" -gt $((246 * 351 / 4)) ] || return 1
    face=$(convert "$shot" -format "%[pixel:p{$((left + 2)),$((top + 2))}]" info:)
    face=$(convert xc:"$face" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
    strip=$(colour_count "$shot" $((left + px + 246)) $((top + py)) 7 "$ph" "$face")
    picture_fault="$strip of the $((7 * ph)) pixels right of the drawing show the button face"
    [ "$strip" -eq $((7 * ph)) ]
}

start_display
# Qt's own options are not read: with them the caption, size and layout direction would change,
# and the checks and clicks below would miss.
start_program "$tolvar" -qwindowtitle Hello -qwindowgeometry 300x200+10+10 -reverse -style windows

echo "Form1 opens with a client area of 564 x 440"
form1=$(wait_window Form1)
read -r left top width height < <(client_geometry "$form1")
[ "$width x $height" = "564 x 440" ] || fail "Form1's client area is $width x $height"
has_window NOTES && fail "NOTES is open at start"

echo "Picture1 shows the drawing's green and the button face at its right"
wait_for picture_shown "$left" "$top" || fail "$picture_fault"

echo "146 and INCHES, then CM, change the three result boxes"
click "$form1" "${text3[@]}"
type_into "$form1" 146
mapfile -t before < <(result_hashes "$left" "$top")
click "$form1" "${inches[@]}"
wait_for results_all_changed "$left" "$top" "${before[@]}" || fail "INCHES changed no result box"
mapfile -t before < <(result_hashes "$left" "$top")
click "$form1" "${cm[@]}"
wait_for results_all_changed "$left" "$top" "${before[@]}" || fail "CM changed no result box"

echo "abc and INCHES show the error report; the program goes on after it"
mapfile -t before < <(result_hashes "$left" "$top")
click "$form1" "${text3[@]}"
press_keys "$form1" ctrl+a
type_into "$form1" abc
click "$form1" "${inches[@]}"
report=$(wait_window tolvar)
press_keys "$report" Return
wait_for no_window tolvar || fail "the error report stays open"
program_alive || fail "the program ended after the error report"
mapfile -t after < <(result_hashes "$left" "$top")
[ "${after[*]}" = "${before[*]}" ] || fail "the error report changed the result boxes"

echo "DETAILS, MATCHING NOTES and WEBSITE open their windows"
click "$form1" "${details[@]}"
notes=$(wait_window NOTES)
click "$notes" "${matching_notes[@]}"
matching=$(wait_window MATCHING)
click "$form1" "${website[@]}"
web=$(wait_window "Web Page Link")
read -r web_left web_top _ < <(client_geometry "$web")
[ "$web_left,$web_top" = "142,113" ] || fail "Web Page Link's client area is at $web_left,$web_top"

# Types $9 (none: nothing) at the start of the box in the rectangle x y w h ($5 to $8, within
# the client area) of window $1, minimises the window, presses the button at $3,$4 of window $2
# and waits until the same window is visible and active again, the rectangle as before.
comes_back() {
    local title=$1 opener=$2 rx=$5 ry=$6 rw=$7 rh=$8 typed=${9:-} id design
    id=$(window_id "$title")
    xdotool windowactivate --sync "$id"
    settled=
    wait_for window_settled "$id" "$rx" "$ry" "$rw" "$rh" || fail "$title keeps changing"
    if [ -n "$typed" ]; then
        design=$settled
        click "$id" $((rx + rw / 2)) $((ry + rh / 2))
        press_keys "$id" ctrl+Home
        type_into "$id" "$typed"
        press_keys "$id" ctrl+End # the caret to the last line, below the rectangle
        settled=
        wait_for window_settled "$id" "$rx" "$ry" "$rw" "$rh" || fail "$title keeps changing"
        [ "$settled" != "$design" ] || fail "typing into $title changed nothing"
    fi
    xdotool windowminimize "$id"
    wait_for no_window "$title" || fail "$title stays on the screen when minimised"
    click "$(window_id "$opener")" "$3" "$4"
    wait_for has_window "$title" || fail "$title stays minimised when its button is pressed"
    [ "$(window_id "$title")" = "$id" ] || fail "$title came back as another window"
    wait_for is_active "$id" || fail "$title is not the active window after its button"
    wait_for window_is "$id" "$rx" "$ry" "$rw" "$rh" "$settled" \
        || fail "$title does not show what it showed before it was minimised"
}

echo "a minimised reference window comes back active, with its content, at its button"
comes_back NOTES Form1 "${details[@]}" "${notes_text1[@]}" "typed "
comes_back MATCHING NOTES "${matching_notes[@]}" "${matching_text1[@]}" "typed "
comes_back "Web Page Link" Form1 "${website[@]}" 0 0 221 123

echo "closing every window ends the program with status 0"
for title in Form1 NOTES MATCHING; do
    press_keys "$(window_id "$title")" alt+F4
    wait_for no_window "$title" || fail "$title stays open"
    program_alive || fail "the program ended while windows were still open"
done
press_keys "$web" alt+F4
status=0
program_status || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo PASS
