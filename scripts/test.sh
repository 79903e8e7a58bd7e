#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a build with warnings as
# errors, and a build with AddressSanitizer and UBSan; then a short fuzz run of the picture import.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_WERROR=ON -DCORVANTA_SANITIZE=ON \
  -DCORVANTA_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# A bounded fuzz run of the picture import (a fixed number of inputs, a minute at most).
bash scripts/fuzz.sh
