# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks,
# then configures and builds the suite in build/ (build-asan/ with the sanitizers
# when ZT_SANITIZE=1). Sourced, not run.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
CONFIGURE=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${ZT_SANITIZE:-0}" = 1 ]; then
  BUILD="$ROOT/build-asan"
  CONFIGURE+=(-DZT_SANITIZE=ON)
fi

PACKAGES=(cmake ninja-build g++ pkg-config ccache libgtest-dev libgmock-dev
          libwxgtk3.2-dev libcairo2-dev libglib2.0-dev xvfb xauth fonts-wqy-microhei fonts-liberation imagemagick libx11-dev libbenchmark-dev eatmydata
          openbox)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
  # The compiler cache is shared by every checkout of the project on this machine.
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
  cmake -S "$ROOT" -B "$BUILD" -G Ninja "${CONFIGURE[@]}" >/dev/null
  cmake --build "$BUILD" -j "$(nproc)"
}

# Minutes and seconds, for the wall times a run prints.
wall_time() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

install_missing
BUILD_START=$(date +%s)
build_all
BUILD_SECONDS=$(($(date +%s) - BUILD_START))
