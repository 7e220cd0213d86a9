# Shared by the scratch tests (adding_a_*.sh), sourced: a copy of the
# tracked tree to change, and its build.
#
#   scratch_copy SOURCE_DIR WORK_DIR    sets $tree to WORK_DIR/tree
#   scratch_build [cmake options...]    configures and builds WORK_DIR/build;
#                                       with NRF_SCRATCH_KEEP_GOING=1 a
#                                       failed build is kept, its log read

scratch_copy() {
    src=$(cd "$1" && pwd)
    work=$2
    tree=$work/tree
    rm -rf "$work"
    mkdir -p "$tree"
    # The tracked files only: no build folders, nothing of the working copy's.
    git -C "$src" ls-files -z | (cd "$src" && tar --null -T - -cf -) | tar -xf - -C "$tree"
}

scratch_build() {
    local launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNRF_BUILD_TESTS=ON \
        "${launcher[@]}" "$@" >"$work/configure.log"
    if [ "${NRF_SCRATCH_KEEP_GOING:-0}" = 1 ]; then
        cmake --build "$work/build" -j"${JOBS:-2}" -- -k 0 >"$work/build.log" 2>&1 || true
        return
    fi
    cmake --build "$work/build" -j"${JOBS:-2}" >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log"
        echo "$(basename "$0"): the changed tree does not build"
        exit 1
    }
}
