#!/usr/bin/env bash
# The real program's exit status, as a launcher sees it, on copies of the sample prefix, in real
# windows on an X server of the test's own:
# - a start whose settings file names a folder that does not exist cannot load the navigation
#   data, says so in one line on standard error and in a box, and exits 1 once the box's OK is
#   pressed (Enter);
# - a start on the sample folder, ended with the menu's EXIT (four Tabs from the first button,
#   then Enter), exits 0.
# Both need Xvfb and xdotool; without them the test is skipped (status 77).
# Usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX
set -u
program=${1:?usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
sample=${2:?usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
work=$(mktemp -d)
xserver=
app=
# Ends whatever the test started, the program included, however the test ends.
cleanup() {
    for pid in $app $xserver; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
# Leaks of the window system's libraries at exit are not this test's business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Runs the command until it succeeds, up to the given number of tenths of a second; fails after.
poll() {
    local tenths=$1
    shift
    for _ in $(seq 1 "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
alive() { kill -0 "$1" 2>/dev/null; }
ended() { ! alive "$1"; }

fresh_prefix() {
    rm -rf "$work/prefix"
    cp -a "$sample/." "$work/prefix/"
    mkdir -p "$work/prefix/drive_c/Velkaro"
    cp "$program" "$work/prefix/drive_c/Velkaro/velkaro"
}

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "skipped: Xvfb and xdotool are not installed"
    exit 77
fi
# The server picks a free display itself and writes its number once it takes connections, so
# the keys can only reach a server of this test's own.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.txt" &
xserver=$!
server_settled() { [ -s "$work/display" ] || ended "$xserver"; }
poll 100 server_settled
if [ ! -s "$work/display" ] || ! alive "$xserver"; then
    echo "the X server did not start"
    cat "$work/xvfb.txt"
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
if ! poll 50 xdotool getmouselocation >/dev/null 2>&1; then
    echo "the X server on $DISPLAY does not answer"
    exit 1
fi

# Qt on X, whatever the desktop the test runs in offers.
unset WAYLAND_DISPLAY
# The first visible window of the program whose title matches, into $window.
program_window() {
    window=$(xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null |
        head -n 1)
    [ -n "$window" ] || ended "$app"
}
# Gives the window the keyboard focus and types the keys there.
keys_to_window() {
    xdotool windowfocus "$window" 2>/dev/null
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
    if ! poll 50 has_focus; then
        echo "$1: the window never got the keyboard focus"
        exit 1
    fi
    if ! alive "$xserver"; then
        echo "$1: the X server ended before the keys"
        exit 1
    fi
    shift
    xdotool key "$@"
}

# Starts the program on the fresh prefix, its standard error into $work/err.txt, and waits for
# its first visible window whose title matches; the test fails when none shows.
start_until_window() {
    local label=$1 title=$2
    WINEPREFIX="$work/prefix" QT_QPA_PLATFORM=xcb "$work/prefix/drive_c/Velkaro/velkaro" \
        >/dev/null 2>"$work/err.txt" &
    app=$!
    window=
    poll 300 program_window "$title"
    if [ -z "$window" ]; then
        echo "$label: no window titled $title showed"
        cat "$work/err.txt"
        exit 1
    fi
}
# Waits for the program to end after its last keys, its exit status into $status.
await_end() {
    if ! poll 300 ended "$app"; then
        echo "$1: the program still runs 30 seconds after its last key"
        cat "$work/err.txt"
        exit 1
    fi
    wait "$app"
    status=$?
    app=
}

fresh_prefix
printf 'C:\\NOWHERE\r\nN\r\nW\r\nW\r\n' >"$work/prefix/drive_c/Velkaro/Velkaro.INI"
start_until_window "failed start" '^Program termination\.$'
keys_to_window "failed start" Return
await_end "failed start"
if [ "$status" -ne 1 ] || [ "$(grep -c NOWHERE "$work/err.txt")" -ne 1 ]; then
    echo "failed start: expected status 1 and one line naming the folder, got $status:"
    cat "$work/err.txt"
    exit 1
fi
echo "failed start: status 1 ($(grep NOWHERE "$work/err.txt"))"

fresh_prefix
start_until_window "EXIT" '^Velkaro$'
# The keys go to the window that has the input focus: the menu's, before the first is typed.
keys_to_window "EXIT" Tab Tab Tab Tab Return
await_end "EXIT"
if [ "$status" -ne 0 ]; then
    echo "EXIT: expected status 0, got $status"
    cat "$work/err.txt"
    exit 1
fi
echo "EXIT: status 0"
