#!/usr/bin/env bash
# Builds the desktop host and runs the game: in a window when a display exists
# (played with the mouse), otherwise headless with the autoplayer, which plays
# a game to game over and writes its pictures to build/play/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc >/dev/null
cmake --build build/release -j "$(nproc)" --target host
host=build/release/host/host
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" "$@"
fi
mkdir -p build/play
"$host" --headless --autoplay --shot-dir build/play "$@"
echo "No display: the autoplayer played headless; pictures are in build/play/"
