#!/usr/bin/env bash
# The real program, started on a copy of the sample prefix whose settings file names a folder
# that does not exist: it cannot load the navigation data, says so in one line on standard
# error naming the file, and exits with status 1 so that a launcher can tell it failed.
# Usage: failed-start-exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX
set -u
program=${1:?usage: failed-start-exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
sample=${2:?usage: failed-start-exit-status.sh VELKARO_EXECUTABLE SAMPLE_PREFIX}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$sample/." "$work/"
mkdir -p "$work/drive_c/Velkaro"
cp "$program" "$work/drive_c/Velkaro/velkaro"
printf 'C:\\NOWHERE\r\nN\r\nW\r\nW\r\n' >"$work/drive_c/Velkaro/Velkaro.INI"

WINEPREFIX="$work" QT_QPA_PLATFORM=offscreen timeout 60 "$work/drive_c/Velkaro/velkaro" \
    >"$work/out.txt" 2>"$work/err.txt"
status=$?
problems=$(grep -c 'NOWHERE' "$work/err.txt")
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status"
    cat "$work/err.txt"
    exit 1
fi
if [ "$problems" -ne 1 ]; then
    echo "expected one line naming the missing folder on standard error, found:"
    cat "$work/err.txt"
    exit 1
fi
echo "exit status 1 with: $(grep NOWHERE "$work/err.txt")"
