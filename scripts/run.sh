#!/usr/bin/env bash
# Sets up a fresh machine, builds, and starts the simulated device.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
echo "run: the simulated device is not built yet"
