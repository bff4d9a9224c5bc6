#!/usr/bin/env bash
# Sets up a fresh machine, builds, and starts the simulated device.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# Until trail_desk exists, the run command is the simulated device on its own: it
# prints its ports and control socket, and serves them until Ctrl-C.
echo "run: starting the simulated device (state ${TD_EMULATOR_STATE:-demo}); stop it with Ctrl-C"
echo "run: command it with: build/bin/device_emulator --send <control> help"
exec build/bin/device_emulator --state "${TD_EMULATOR_STATE:-demo}" "$@"
