#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan and runs the
# whole suite: unit tests, screen tests, the content checks and, where Xvfb is
# present, the end-to-end tests of the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The readers of outside bytes under libFuzzer for a few seconds each.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALDA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
(cd build-fuzz && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORVALDA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
