#!/usr/bin/env bash
# Installs the packages, builds the qzd program (no sanitizers, in build-demo), copies
# sample/ to a fresh temporary folder, points qzd.ini's campaign folder at the copy and
# opens QZD there. Needs a display (X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/packages.sh
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=OFF -DSUITE_TESTS=OFF -DSUITE_QT=ON
cmake --build build-demo --target qzd -j"$(nproc)"

demo=$(mktemp -d "${TMPDIR:-/tmp}/qzd-demo-XXXXXX")
cp -R sample/. "$demo/"
# Line 1 of qzd.ini, the campaign folder, becomes an absolute path into the copy.
campaign=$(head -n 1 "$demo/qzd.ini" | tr -d '\r')
campaign=${campaign//\\//}
{
  printf '%s/%s\r\n' "$demo" "$campaign"
  tail -n +2 "$demo/qzd.ini"
} > "$demo/qzd.ini.new"
mv "$demo/qzd.ini.new" "$demo/qzd.ini"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty); QZD needs one." >&2
fi
echo "QZD opens on $demo"
cd "$demo"
exec "$root/build-demo/generator/window/qzd"
