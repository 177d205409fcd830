#!/bin/sh
# tests/run.sh [test | test-clang | long]
# The test command: the Windows and arm64 trees, each built and tested
# through its emulator where its compiler is installed, then the native tree
# of the preset named (test unless told), whose tests run every build's
# program end to end. Most tests wait more than they compute (on Wine, qemu,
# a terminal), so four more run at once than there are CPUs, unless
# CTEST_PARALLEL_LEVEL says otherwise.
set -u
cd "$(dirname "$0")/.."
preset=${1:-test}
CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 4))}
export CTEST_PARALLEL_LEVEL
status=0
for sibling in "windows-test x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix" \
    "arm64-test aarch64-linux-gnu-g++ g++-aarch64-linux-gnu"; do
    set -- $sibling
    if command -v "$2" >/dev/null; then
        cmake --workflow --preset "$1" || status=1
    else
        # The native tree then skips the tests of that build, or fails if strict.
        echo "$1 not built: $2 is not installed, apt-get install $3"
    fi
done
cmake --workflow --preset "$preset" || status=1
exit "$status"
