#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run), runs every test (test),
# measures start-up and memory (bench) or runs the long robustness test (fuzz).
set -euo pipefail
cd "$(dirname "$0")"

# What the commands need, one "package probe" a line: the Debian package, then what shows that
# it is there: a command on the PATH, a font family (font:) or a file under a prefix (with /).
build_needs=(
    "cmake             cmake"
    "g++               g++"
    "make              make"
    "qt6-base-dev      lib*/*/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake"
    "qt6-svg-dev       lib*/*/cmake/Qt6Svg/Qt6SvgConfig.cmake"
    "fonts-liberation2 font:Liberation Sans"
)
display_needs=( # the tests and the benchmark drive the program on Xvfb with openbox
    "xvfb              Xvfb"
    "openbox           openbox"
    "xdotool           xdotool"
    "x11-utils         xwininfo"
    "x11-apps          xwd"
    "imagemagick       convert"
)

present() {
    local probe=$1 prefix
    case $probe in
    font:*) fc-list "${probe#font:}" 2>/dev/null | grep -q . ;;
    */*)
        for prefix in ${CMAKE_PREFIX_PATH:+${CMAKE_PREFIX_PATH//:/ }} /usr/local /usr; do
            compgen -G "$prefix/$probe" >/dev/null && return 0
            compgen -G "$prefix/${probe#*/}" >/dev/null && return 0 # no architecture folder
        done
        return 1
        ;;
    *) command -v "$probe" >/dev/null ;;
    esac
}

# Installs the packages of the needs given whose probe fails; installs nothing, and needs no
# apt-get, when everything is there.
install_missing() {
    local need package probe missing=() packages=()
    for need in "$@"; do
        read -r package probe <<<"$need"
        present "$probe" || { missing+=("$probe"); packages+=("$package"); }
    done
    [ ${#packages[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if ! command -v apt-get >/dev/null || ! command -v dpkg >/dev/null \
        || { [ ${#sudo[@]} -gt 0 ] && ! command -v sudo >/dev/null; }; then
        echo "$0: these are missing, and without apt-get, dpkg and root or sudo they cannot be installed here:" >&2
        local i
        for i in "${!missing[@]}"; do
            echo "    ${missing[i]} (Debian package ${packages[i]})" >&2
        done
        exit 1
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${packages[@]}"
}

build() { # build directory, then CMake options; $target limits the build to one target
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${target:+--target "$target"}
}

case "${1:-}" in
run)
    install_missing "${build_needs[@]}"
    target=tolvar build build -DCMAKE_BUILD_TYPE=Release
    exec build/tolvar
    ;;
test)
    install_missing "${build_needs[@]}" "${display_needs[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVAR_SANITIZE=ON
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
    ;;
bench)
    install_missing "${build_needs[@]}" "${display_needs[@]}"
    build build -DCMAKE_BUILD_TYPE=Release
    bench/run.sh build
    ;;
fuzz)
    install_missing "${build_needs[@]}"
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVAR_SANITIZE=ON
    TOLVAR_ROBUSTNESS_TEXTS=${TOLVAR_ROBUSTNESS_TEXTS:-1000000} QT_QPA_PLATFORM=offscreen \
        build-sanitize/tests/tst_robustness
    ;;
*)
    echo "usage: $0 run|test|bench|fuzz" >&2
    exit 2
    ;;
esac
