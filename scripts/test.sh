#!/usr/bin/env bash
# Builds Velkaro and runs every test (GoogleTest, the Qt tests and every scenario file), then
# builds and runs them all again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
ensure_packages "${VELKARO_TEST_PACKAGES[@]}"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Both builds treat a compiler warning as an error: the program builds without any.
echo "== build and test (the Release build the run command makes) =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELKARO_WERROR=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs" --timeout 600

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVELKARO_SANITIZE=ON -DVELKARO_BENCH=OFF \
    -DVELKARO_WERROR=ON
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs" --timeout 900

if [ -x scripts/fuzz.sh ]; then
    echo "== fuzz the readers for a bounded time =="
    scripts/fuzz.sh
fi
echo "== all tests passed =="
