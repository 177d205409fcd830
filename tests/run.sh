#!/bin/sh
# tests/run.sh [test | test-clang | long]
# The test command: the Windows and arm64 trees, each built and tested
# through its emulator where its compiler is installed, then the native tree
# of the preset named (test unless told), whose tests run every build's
# program end to end. Most tests wait more than they compute (on Wine, qemu,
# a terminal), so four more run at once than there are CPUs, unless
# CTEST_PARALLEL_LEVEL says otherwise. Its last lines list every test skipped
# here: first for want of a package, with one line that installs them all,
# then those that cannot run on this machine, with why.
set -u
cd "$(dirname "$0")/.."
preset=${1:-test}
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 4))}
export CTEST_PARALLEL_LEVEL
status=0
trees=""
for sibling in "windows-test x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix" \
    "arm64-test aarch64-linux-gnu-g++ g++-aarch64-linux-gnu"; do
    set -- $sibling
    if command -v "$2" >/dev/null; then
        cmake --workflow --preset "$1" || status=1
        trees="$trees build/$1"
    else
        # The native tree then skips the tests of that build, or fails if strict.
        echo "$1 not built: $2 is not installed, apt-get install $3"
    fi
done
cmake --workflow --preset "$preset" || status=1
trees="$trees build/$preset"

# Why each test was skipped: what a test made for a missing tool says
# ("skipped: ..."), and the message under GoogleTest's "Skipped". First what
# a package cures, with one line that installs them all; then the rest.
reasons=$(for tree in $trees; do
    log=$tree/Testing/Temporary/LastTest.log
    [ -f "$log" ] && awk '
        after_skipped { print; after_skipped = 0; next }
        /^skipped: / { print substr($0, 10); next }
        /: Skipped$/ { after_skipped = 1 }' "$log"
done | sort -u)
cured=$(echo "$reasons" | grep ', apt-get install ')
if [ -n "$cured" ]; then
    echo
    echo "Tests skipped here for want of a package, and why:"
    echo "$cured" | sed 's/, apt-get install .*//; s/^/  /'
    echo "To run them: apt-get install" $(echo "$cured" | sed 's/.*, apt-get install //' | sort -u)
fi
others=$(echo "$reasons" | grep -v ', apt-get install ' | grep .)
if [ -n "$others" ]; then
    echo
    echo "Tests that cannot run on this machine, and why:"
    echo "$others" | sed 's/^/  /'
fi
exit "$status"
