#!/usr/bin/env bash
# Builds Corvalind on Debian 12.
#   ./build.sh run [args...]   configure, build and start corvalind with the arguments, or on
#                              the sample hull samples/wigley.tld when there are none
#   ./build.sh test            configure, build everything (benchmarks too) and run the tests
#                              headless, in parallel; every test binary once more whole with
#                              glibc's heap checks; the program's exit, menus, dialogs and menu
#                              walk under valgrind; then the same suite built with clang under
#                              AddressSanitizer and UndefinedBehaviorSanitizer, and a short smoke
#                              run of every fuzz target from its corpus; exits non-zero when a
#                              test, a sanitizer or a fuzz target fails
#   ./build.sh fuzz [seconds]  the sanitized build, then every fuzz target for `seconds` (600)
#                              with at most one fuzzing process per core (FUZZ_JOBS overrides
#                              the count; with fewer jobs than targets they run in turns);
#                              prints each target's executions
# Missing packages are installed when running as root or with password-less sudo; otherwise
# the apt-get line is printed and the script stops. BUILD_DIR overrides the folder "build";
# the sanitized build goes to "$BUILD_DIR-sanitize". FUZZ_SMOKE_SECONDS sets the smoke (20).
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=${BUILD_DIR:-build}
SANITIZE_DIR="$BUILD_DIR-sanitize"
# The fonts after fonts-dejavu-core are those most desktops carry: the tests run under a font
# configuration of their own, and having them installed proves that they do not see them.
# The movie files go through the libav libraries; ffmpeg's ffprobe reads them back in tests.
# The DXF and IGES export files are read back in tests by ezdxf and OpenCASCADE, the page
# files by ghostscript, the VRML files by view3dscene's converter and assimp. The locale sources
# let the tests build the locales they run under (localedef) into a folder of their own.
# Xvfb, Xlib and XTest run the real program in an X display (exit_display_bench).
PACKAGES=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfontconfig-dev qt6-svg-dev fonts-dejavu-core clang libclang-rt-14-dev
          fonts-urw-base35 fonts-noto-mono fonts-droid-fallback poppler-utils libxml2-utils
          libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg zlib1g-dev
          python3-ezdxf libocct-data-exchange-dev ghostscript view3dscene assimp-utils
          valgrind locales xvfb libx11-dev libxtst-dev)

usage() {
    echo "usage: $0 run [args...] | test | fuzz [seconds]" >&2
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

# The program's runs under valgrind's memcheck, the groups side by side:
# start to File > Exit and the close box, the Window menu then modal dialogs, the settings kept
# over a restart, and the menu walk. Any invalid read or write (Qt's own code included, which
# the sanitized build cannot see) fails the run; leaks are not counted.
run_memcheck() {
    local cases=('ProgramExit.*' 'EveryState/MenuWalk.*/NoDesignAttached'
                 'EveryState/MenuWalk.*/RAOs')
    local logs="$BUILD_DIR/memcheck" pids=() failed=0
    rm -rf "$logs" && mkdir -p "$logs"
    local binary
    binary="$(cd "$BUILD_DIR/tests/app" && pwd)/app_tests"
    for i in "${!cases[@]}"; do
        # PCRE2's generated code reads bytes valgrind cannot follow
        (cd "$logs" && QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0 \
            valgrind --error-exitcode=99 --leak-check=no --track-origins=no -q \
            "$binary" --gtest_filter="${cases[$i]}" >"$i.log" 2>&1) &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        if ! wait "${pids[$i]}"; then
            echo "memcheck failed: ${cases[$i]}" >&2
            cat "$logs/$i.log" >&2
            failed=1
        fi
    done
    return $failed
}

# Every test binary run whole, once, with glibc's heap checks: heap damage aborts the test that
# made it, and state one case leaves to the next fails it (ctest runs one case per process).
run_whole_with_heap_checks() {
    local logs="$BUILD_DIR/whole-runs" pids=() binaries=() failed=0
    rm -rf "$logs" && mkdir -p "$logs"
    mapfile -t binaries < <(find "$(cd "$BUILD_DIR/tests" && pwd)" -name '*_tests' -type f \
                                 -perm -u+x | sort)
    for binary in "${binaries[@]}"; do
        # in the log folder: what a test writes beside it stays out of the sources
        (cd "$logs" && MALLOC_CHECK_=3 MALLOC_PERTURB_=165 QT_QPA_PLATFORM=offscreen \
            "$binary" >"$(basename "$binary").log" 2>&1) &
        pids+=($!)
        # at most nproc at once
        while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
    done
    for i in "${!pids[@]}"; do
        if ! wait "${pids[$i]}"; then
            echo "failed when run whole: ${binaries[$i]}" >&2
            tail -n 60 "$logs/$(basename "${binaries[$i]}").log" >&2
            failed=1
        fi
    done
    return $failed
}

configure() {
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    else
        cmake -S . -B "$BUILD_DIR"
    fi
}

# The suite and the fuzz targets built with clang under the sanitizers.
configure_sanitized() {
    if [ ! -f "$SANITIZE_DIR/CMakeCache.txt" ]; then
        CC=clang CXX=clang++ cmake -S . -B "$SANITIZE_DIR" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALIND_FUZZ=ON -DCORVALIND_BENCH=OFF
    else
        cmake -S . -B "$SANITIZE_DIR"
    fi
    cmake --build "$SANITIZE_DIR"
}

# run_fuzz <seconds> <forks per target> <targets at once> <work folder>: the targets of the
# sanitized build, at most <targets at once> of them running together, each from its seed
# corpus (new inputs go to <work folder>/<name>, findings beside them), under the tests' font
# configuration; prints each target's executions; fails when one of them did. An input counts
# as hanging after 300 s: the targets run in well under a second, and a shorter wall-clock
# limit would take a stall of the whole machine for a finding.
run_fuzz() {
    local seconds=$1 forks=$2 slots=$3 work=$4 failed=0 names=() root binaries fonts
    root=$(pwd)
    binaries=$(cd "$SANITIZE_DIR/fuzz" && pwd)
    fonts=$(cd "$SANITIZE_DIR/test-fonts" && pwd)/fonts.conf
    mkdir -p "$work"
    while read -r name; do
        if [ -n "$name" ]; then
            names+=("$name")
        fi
    done <"$SANITIZE_DIR/fuzz_targets.txt"
    local fork=()
    [ "$forks" -gt 1 ] && fork=(-fork="$forks")
    for ((first = 0; first < ${#names[@]}; first += slots)); do
        local batch=("${names[@]:first:slots}") pids=()
        for name in "${batch[@]}"; do
            mkdir -p "$work/$name"
            (cd "$work" && FONTCONFIG_FILE=$fonts exec "$binaries/$name" "${fork[@]}" \
                -max_total_time="$seconds" -timeout=300 -print_final_stats=1 \
                -artifact_prefix="$work/$name-" "$work/$name" "$root/fuzz/corpus/$name" \
                >"$work/$name.log" 2>&1) &
            pids+=($!)
        done
        for i in "${!pids[@]}"; do
            local log="$work/${batch[$i]}.log" runs
            if ! wait "${pids[$i]}"; then
                failed=1
                echo "FAILED: ${batch[$i]} (see $log)" >&2
                grep -E 'ERROR|property failed|check failed|runtime error' "$log" | head -5 >&2
            fi
            runs=$(grep -oE '^(#[0-9]+|stat::number_of_executed_units: [0-9]+|Done [0-9]+)' \
                "$log" | grep -oE '[0-9]+' | tail -1)
            printf '%-24s %12s executions\n' "${batch[$i]}" "${runs:-?}"
        done
    done
    return $failed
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
    [ $# -gt 0 ] || set -- samples/wigley.tld
    exec "$BUILD_DIR/app/corvalind" "$@"
    ;;
test)
    [ $# -eq 0 ] || usage
    install_missing
    configure
    cmake --build "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD_DIR" --output-on-failure \
        --no-tests=error --timeout 300 -j "$(nproc)"
    run_whole_with_heap_checks
    run_memcheck
    configure_sanitized
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$SANITIZE_DIR" --output-on-failure \
        --no-tests=error --timeout 300 -j "$(nproc)"
    rm -rf "$SANITIZE_DIR/fuzz-smoke"
    targets=$(grep -c . "$SANITIZE_DIR/fuzz_targets.txt")
    run_fuzz "${FUZZ_SMOKE_SECONDS:-20}" 1 "$targets" "$(cd "$SANITIZE_DIR" && pwd)/fuzz-smoke"
    ;;
fuzz)
    [ $# -le 1 ] || usage
    seconds=${1:-600}
    install_missing
    configure_sanitized
    targets=$(grep -c . "$SANITIZE_DIR/fuzz_targets.txt")
    jobs=${FUZZ_JOBS:-$(nproc)}
    [ "$jobs" -ge 1 ] || jobs=1
    # at most $jobs fuzzing processes: fewer jobs than targets run the targets in turns
    forks=$(( jobs / targets > 1 ? jobs / targets : 1 ))
    slots=$(( jobs < targets ? jobs : targets ))
    run_fuzz "$seconds" "$forks" "$slots" "$(cd "$SANITIZE_DIR" && pwd)/fuzz-campaign"
    ;;
*)
    usage
    ;;
esac
