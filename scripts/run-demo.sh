#!/usr/bin/env bash
# Builds Velkaro and opens it on a copy of the sample Wine prefix in demo/, so that nothing the
# program writes (its settings file, saved procedures) lands in the repository. With WINEPREFIX
# set, the program runs on that prefix instead.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
ensure_packages "${VELKARO_RUN_PACKAGES[@]}"

cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DVELKARO_GUI=ON -DVELKARO_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target velkaro

# The program keeps its settings file "Velkaro.INI" in its own folder. On the sample it runs as
# a copy inside the copied prefix's drive C:, as an installed program would; on your own prefix
# it runs from the build folder (which git ignores) and keeps its settings there.
if [ -n "${WINEPREFIX:-}" ]; then
    exec build-run/app/velkaro "$@"
fi

demo=$(mktemp -d "${TMPDIR:-/tmp}/velkaro-demo.XXXXXX")
trap 'rm -rf "$demo"' EXIT
cp -a demo/prefix/. "$demo/"
export WINEPREFIX="$demo"
echo "Sample prefix copied to $demo (removed when the program ends)"
mkdir -p "$demo/drive_c/Velkaro"
cp build-run/app/velkaro "$demo/drive_c/Velkaro/velkaro"
"$demo/drive_c/Velkaro/velkaro" "$@"
