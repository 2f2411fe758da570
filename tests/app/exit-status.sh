#!/usr/bin/env bash
# The real program's exit status, as a launcher sees it, on copies of the sample prefix:
# - a start whose settings file names a folder that does not exist cannot load the navigation
#   data, says so in one line on standard error and exits 1;
# - a start on the sample folder, ended with the menu's EXIT (four Tabs from the first button,
#   then Enter, in a real window on a private X server), exits 0.
# The second needs Xvfb and xdotool; without them it is skipped (status 77).
# Usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX
set -u
program=${1:?usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
sample=${2:?usage: exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
work=$(mktemp -d)
xserver=
cleanup() {
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Leaks of the window system's libraries at exit are not this test's business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fresh_prefix() {
    rm -rf "$work/prefix"
    cp -a "$sample/." "$work/prefix/"
    mkdir -p "$work/prefix/drive_c/Velkaro"
    cp "$program" "$work/prefix/drive_c/Velkaro/velkaro"
}

fresh_prefix
printf 'C:\\NOWHERE\r\nN\r\nW\r\nW\r\n' >"$work/prefix/drive_c/Velkaro/Velkaro.INI"
WINEPREFIX="$work/prefix" QT_QPA_PLATFORM=offscreen timeout 60 \
    "$work/prefix/drive_c/Velkaro/velkaro" >/dev/null 2>"$work/err.txt"
status=$?
if [ "$status" -ne 1 ] || [ "$(grep -c NOWHERE "$work/err.txt")" -ne 1 ]; then
    echo "failed start: expected status 1 and one line naming the folder, got $status:"
    cat "$work/err.txt"
    exit 1
fi
echo "failed start: status 1 ($(grep NOWHERE "$work/err.txt"))"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "EXIT: skipped, Xvfb and xdotool are not installed"
    exit 77
fi
for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xserver=$!
export DISPLAY=":$number"
for _ in $(seq 1 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

fresh_prefix
unset QT_QPA_PLATFORM
WINEPREFIX="$work/prefix" timeout 120 "$work/prefix/drive_c/Velkaro/velkaro" >/dev/null 2>"$work/app.txt" &
app=$!
window=
for _ in $(seq 1 300); do
    # The private server shows no other window; the pid would be timeout's.
    window=$(xdotool search --onlyvisible --name "^Velkaro$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "EXIT: the menu never showed"
    cat "$work/app.txt"
    kill "$app" 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key Tab Tab Tab Tab Return
wait "$app"
status=$?
if [ "$status" -ne 0 ]; then
    echo "EXIT: expected status 0, got $status"
    exit 1
fi
echo "EXIT: status 0"
