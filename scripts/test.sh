#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan and runs the
# whole suite: the readers of outside bytes under libFuzzer, unit tests, screen
# tests, the content checks and, where Xvfb is present, the end-to-end tests
# of the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
status=0

# The readers of outside bytes under libFuzzer for a few seconds each: a clang
# build of those readers and their fuzz targets only.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALDA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers
(cd build-fuzz && ctest --output-on-failure -j"$jobs") || status=1

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORVALDA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$jobs"
cd build-test
ctest -LE e2e --output-on-failure -j"$jobs" || status=1
# The end-to-end tests spend their time waiting for the program, each on a
# display of its own: they run side by side.
ctest -L e2e --output-on-failure -j7 || status=1
exit $status
