# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -v '^#' cmake/packages.txt)
    install_packages "${packages[@]}"
    # Relative paths let ccache serve any copy of the tree.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [GOOGLETEST OPTION...]: runs the tests, one share on each core, and sums them up.
# Of their output it shows the failures, and a tally of the lines that match $REPORT.
run_tests() {
    local preset=$1 shares share logs pids=() status=0
    shift
    shares=$(nproc)
    logs=$(mktemp -d)
    for ((share = 0; share < shares; ++share)); do
        GTEST_TOTAL_SHARDS=$shares GTEST_SHARD_INDEX=$share "build/$preset/kav-tests" "$@" >"$logs/$share" 2>&1 &
        pids+=($!)
    done
    for share in "${!pids[@]}"; do
        wait "${pids[share]}" || { status=1; grep -v '^\[       OK \]\|^\[-------\|^$' "$logs/$share" | tail -n 200; }
    done
    [[ -z ${REPORT:-} ]] || sed -n "s/$REPORT//p" "$logs"/* | sort | uniq -c
    cat "$logs"/* | awk -v name="$preset" '/^\[ RUN      \]/ { ++run } /^\[       OK \]/ { ++passed }
        /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { ++skipped }
        END { printf "%s: %d passed, %d failed", name, passed, run - passed - skipped
              if (skipped) printf ", %d skipped", skipped
              print "" }'
    rm -r "$logs"
    return $status
}
