#!/usr/bin/env bash
# Builds the picture-import fuzz target with clang and runs it for a bounded time: a fixed number
# of inputs, a minute at most, starting from the seed pictures in tests/fuzz/corpus. Any crash,
# hang or oversized allocation fails the run and leaves the input that caused it in build/fuzz/.
# The fuzzer's own random choices start from a fixed seed, so a run in CI is repeatable; set
# FUZZ_SEED to explore elsewhere.
# Usage: [FUZZ_SEED=N] scripts/fuzz.sh [RUNS] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-300000}
seconds=${2:-60}
seed=${FUZZ_SEED:-1}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DCORVANTA_FUZZ=ON -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF > /dev/null
cmake --build build/fuzz --target fuzz_importacion_imagen

# New inputs the fuzzer finds go to a scratch folder; the committed seeds are only read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd build/fuzz
./tests/fuzz/fuzz_importacion_imagen -runs="$runs" -max_total_time="$seconds" -rss_limit_mb=1024 \
  -malloc_limit_mb=256 -timeout=10 -seed="$seed" -print_final_stats=1 "$scratch" ../../tests/fuzz/corpus
