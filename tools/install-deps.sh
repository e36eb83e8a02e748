#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev make pkg-config python3 clang-format-14
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev
  libsdl2-ttf-dev  # benchmarks only: the label benchmark's peer
  libfreetype-dev fonts-dejavu-core fonts-comfortaa libstb-dev zlib1g-dev
  libcurl4-openssl-dev rapidjson-dev libtinyxml2-dev libcrypto++-dev libbox2d-dev libtinygltf-dev
  openjdk-17-jdk-headless
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  ffmpeg  # tools/gen_movie_assets.py only: encodes the intro movie
  lame  # tools/gen_sounds.py only: encodes the generated sounds
)

# The game's font comes from fonts-comfortaa into the resources (it is not
# kept in the repository); without it the game uses its bundled DejaVu Sans Bold.
game_font() {
  local from=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  local to
  to="$(dirname "$0")/../Resources/fonts/Comfortaa-Bold.ttf"
  if [ -f "$from" ] && ! cmp -s "$from" "$to"; then cp "$from" "$to"; fi
}
trap game_font EXIT

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
