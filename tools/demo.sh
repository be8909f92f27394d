#!/usr/bin/env bash
# Installs the packages, builds the qzd program (no sanitizers, in build-demo), copies
# sample/ to a fresh temporary folder with qzd.ini pointing at the copy's campaign and
# pilot log (tools/demo_folder.sh) and opens QZD there. Needs a display (X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/packages.sh
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=OFF -DSUITE_TESTS=OFF -DSUITE_QT=ON
cmake --build build-demo --target qzd -j"$(nproc)"

demo=$(bash tools/demo_folder.sh "$(mktemp -d "${TMPDIR:-/tmp}/qzd-demo-XXXXXX")")

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty); QZD needs one." >&2
fi
echo "QZD opens on $demo"
cd "$demo"
exec "$root/build-demo/generator/window/qzd"
