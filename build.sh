#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run), runs every test (test),
# measures start-up and memory (bench) or runs the long robustness test (fuzz).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qt6-base-dev qt6-svg-dev fonts-liberation2 xvfb xdotool x11-utils
          x11-apps imagemagick openbox clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() { # build directory, then CMake options; $target limits the build to one target
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${target:+--target "$target"}
}

case "${1:-}" in
run)
    install_missing
    target=tolvar build build -DCMAKE_BUILD_TYPE=Release
    exec build/tolvar
    ;;
test)
    install_missing
    build build -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVAR_SANITIZE=ON
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
    ;;
bench)
    install_missing
    build build -DCMAKE_BUILD_TYPE=Release
    bench/run.sh build
    ;;
fuzz)
    install_missing
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVAR_SANITIZE=ON
    TOLVAR_ROBUSTNESS_TEXTS=${TOLVAR_ROBUSTNESS_TEXTS:-1000000} QT_QPA_PLATFORM=offscreen \
        build-sanitize/tests/tst_robustness
    ;;
*)
    echo "usage: $0 run|test|bench|fuzz" >&2
    exit 2
    ;;
esac
