#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
# Quiet and quick when everything is already there.
set -euo pipefail

pkgs=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libasound2-dev libimgui-dev libtoml11-dev libfmt-dev libstb-dev nlohmann-json3-dev
  zenity fonts-lato fonts-noto-core fonts-noto-cjk
  zlib1g-dev libzstd-dev liblzma-dev libflac-dev libgl-dev libepoxy-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libzip-dev
  xvfb xauth openbox libgl1-mesa-dri mesa-utils
  binutils-mipsel-linux-gnu gcc-mipsel-linux-gnu mame-tools xdelta3
  genisoimage clang libclang-rt-14-dev curl
)

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
