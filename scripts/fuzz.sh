#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its seed
# corpus (fuzz/corpus/<target>/), so the repository's corpus stays as committed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${VELKARO_FUZZ_SECONDS:-30}
# A fixed seed makes every run walk the same inputs, so a test run is repeatable; set
# VELKARO_FUZZ_SEED=0 for a fresh random walk when hunting.
seed=${VELKARO_FUZZ_SEED:-1}

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_FUZZ=ON
cmake --build build/fuzz -j"$(nproc)"

work=$(mktemp -d)
# The targets write their temporary files for every input: memory-backed folders make that
# several times faster where the machine has them.
files=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work" "$files"' EXIT
for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    mkdir -p "$work/$name"
    if [ -d "fuzz/corpus/$name" ]; then
        cp -r "fuzz/corpus/$name/." "$work/$name/"
    fi
    echo "-- fuzz_$name for ${seconds}s"
    status=0
    TMPDIR="$files" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
        "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/$name" > "$work/$name.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)" "$work/$name.log" || true
    if [ "$status" -ne 0 ]; then
        tail -40 "$work/$name.log" >&2
        for crash in "$work"/crash-* "$work"/timeout-* "$work"/leak-*; do
            [ -e "$crash" ] && { echo "input ($crash):" >&2; od -c "$crash" | head -5 >&2; }
        done
        echo "fuzz_$name found a failure" >&2
        exit 1
    fi
done
