#!/usr/bin/env bash
# Builds Corvalind on Debian 12.
#   ./build.sh run [args...]   configure, build and start corvalind
#   ./build.sh test            configure, build everything (benchmarks too) and run the tests
#                              headless, in parallel; exits non-zero when a test fails
# Missing packages are installed when running as root or with password-less sudo; otherwise
# the apt-get line is printed and the script stops. BUILD_DIR overrides the folder "build".
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfontconfig-dev qt6-svg-dev fonts-dejavu-core)

usage() {
    echo "usage: $0 run [args...] | test" >&2
    exit 2
}

install_missing() {
    command -v dpkg-query >/dev/null 2>&1 || return 0   # not Debian: assume the tools exist
    local missing=()
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
            grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them with:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}

configure() {
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    else
        cmake -S . -B "$BUILD_DIR"
    fi
}

[ $# -ge 1 ] || usage
command=$1
shift

case "$command" in
run)
    install_missing
    configure
    cmake --build "$BUILD_DIR" --target corvalind
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
        echo "No display: set DISPLAY (or run under xvfb-run) to see the window." >&2
        exit 1
    fi
    exec "$BUILD_DIR/app/corvalind" "$@"
    ;;
test)
    [ $# -eq 0 ] || usage
    install_missing
    configure
    cmake --build "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure \
        --no-tests=error --timeout 300 -j "$(nproc)"
    ;;
*)
    usage
    ;;
esac
