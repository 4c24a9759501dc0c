# Shared by scripts/build, scripts/test and scripts/run: installs what the
# build needs on a Debian 12 machine (as root, with apt-get) and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages and a command that shows each one is there.
# Building the program: CMake and Ninja with the mingw-w64 cross compiler.
build_packages=(cmake:cmake ninja-build:ninja)
windows_packages=(g++-mingw-w64-i686-posix:i686-w64-mingw32-g++-posix
  binutils-mingw-w64-i686:i686-w64-mingw32-windres)
# The tests besides: the native compiler and GoogleTest.
native_packages=("${build_packages[@]}" g++:g++ googletest:/usr/src/googletest/CMakeLists.txt
  libgtest-dev:/usr/include/gtest/gtest.h)
# Running the program: 32-bit Wine and the fonts its windows use.
wine_run_packages=(wine:wine wine32:i386:/usr/lib/i386-linux-gnu/wine/i386-windows/user32.dll
  fonts-wine:/usr/share/wine/fonts/ms_sans_serif.ttf)
# Running the Windows tests: Wine in a headless X server.
wine_packages=("${wine_run_packages[@]}" xvfb:xvfb-run xauth:xauth)

have() {
  case "$1" in
    /*) [ -e "$1" ] ;;
    *) command -v "$1" >/dev/null 2>&1 ;;
  esac
}

# install_packages name:check ...
install_packages() {
  local missing=() entry name check
  for entry in "$@"; do
    check=${entry##*:}
    name=${entry%:*}
    have "$check" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}. Install them (as root: apt-get install ${missing[*]})." >&2
    exit 1
  fi
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
    apt_updated=
  fi
  if [ -z "${apt_updated:-}" ]; then
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt_updated=1
  fi
  echo "Installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_native() {
  install_packages "${native_packages[@]}"
  cmake --preset native >/dev/null
  cmake --build --preset native
}

build_windows() {
  install_packages "${native_packages[@]}" "${windows_packages[@]}"
  cmake --preset windows >/dev/null
  cmake --build --preset windows
}

# Plenvar.exe alone, without the Windows tests.
build_program() {
  install_packages "${build_packages[@]}" "${windows_packages[@]}"
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target Plenvar
}

exe_path() { echo "$root/build/windows/Plenvar.exe"; }
