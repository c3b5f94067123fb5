#!/usr/bin/env bash
# Installs what Quillmarsh needs from Debian's packages, skipping what is already there.
#   tools/install-deps.sh            build, run and test the game
#   tools/install-deps.sh assets     also the generators that redraw the assets
#   tools/install-deps.sh fuzz       also clang and its libFuzzer (tools/run-fuzz.sh)
#   tools/install-deps.sh web        also the browser build's toolchain (tools/build-web.sh)
#   tools/install-deps.sh web-tests  also the browser, its driver and Selenium for its tests
#   tools/install-deps.sh windows    also the Windows cross build and its Wine test
#   tools/install-deps.sh docs       also Graphviz, which draws docs/architecture (tools/render-architecture.sh)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-horai-umefont fonts-dejavu-core
  xvfb xauth xdotool
  dpkg-dev desktop-file-utils appstream lintian help2man
  ccache python3 python3-pil
)
if [[ "${1:-}" == "assets" ]]; then
  packages+=(python3 python3-pil librsvg2-bin fluidsynth fluid-soundfont-gm lame sox fonts-dejavu-extra)
elif [[ "${1:-}" == "fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
elif [[ "${1:-}" == "docs" ]]; then
  packages+=(graphviz)
elif [[ "${1:-}" == "windows" ]]; then
  packages+=(g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 dpkg-dev icoutils nsis liblnk-utils python3 python3-pil zip unzip wine wine64)
fi
if [[ "${1:-}" == web* ]]; then
  # fontTools cuts the page's fonts down; PIL turns its pictures into WebP;
  # lame decodes its music and oggenc encodes it as Ogg Vorbis.
  packages+=(emscripten python3 python3-fonttools python3-pil lame vorbis-tools)
fi
if [[ "${1:-}" == "web-tests" ]]; then
  # Firefox has no packaged driver: the tests talk to its own agent over a WebSocket.
  packages+=(chromium chromium-driver python3 python3-selenium python3-pil firefox-esr python3-websocket)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
