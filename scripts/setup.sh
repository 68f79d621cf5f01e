#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Nagiro 4 needs.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail

# Qt 6 Charts' CMake files need Qt6OpenGL (libqt6opengl6-dev), which qt6-charts-dev does not
# pull in; libFuzzer's runtime (libclang-rt-14-dev) is only a recommendation of clang, and this
# script installs without recommendations. qt6-translations-l10n carries Qt's own Japanese texts
# (the message boxes' はい/いいえ).
packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  libfftw3-dev
  fonts-noto-cjk qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
