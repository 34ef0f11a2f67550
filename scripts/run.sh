#!/usr/bin/env bash
# Builds everything, installs it into build/install, sets up the current user's
# installation (data in ~/.local/share/orvalda, settings in ~/.config/ORVALDA.INI)
# and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what the program needs: the tests and benchmarks are built by test.sh.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVALDA_TESTS=OFF -DORVALDA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
cmake --install build --prefix "$PWD/build/install" >/dev/null
DATA="${XDG_DATA_HOME:-$HOME/.local/share}/orvalda"
build/install/bin/orvalda-setup --cd "$PWD/build/install/share/orvalda" --hd "$DATA"
exec build/install/bin/orvalda "$@"
