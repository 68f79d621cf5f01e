#!/usr/bin/env bash
# Pictures of the main window (each tab), the graph window with two axes and every dialog,
# taken headless on a 1280×800 and a 1600×1000 screen, for checking the layout.
# Usage: scripts/screenshots.sh [output folder, default build/screenshots] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
build=${2:-build}
cmake --build "$build" --target nagiro-screenshots >/dev/null
mkdir -p "$out"
for size in 1280x800 1600x1000; do
  w=${size%x*}
  h=${size#*x}
  config="$out/screen_$size.json"
  printf '{ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": %d, "height": %d, "logicalDpi": 96 } ] }\n' \
    "$w" "$h" >"$config"
  QT_QPA_PLATFORM="offscreen:configfile=$config" "$build/src/app/nagiro-screenshots" "$out" "$size"
done
