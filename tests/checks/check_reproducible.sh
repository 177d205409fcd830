#!/bin/sh
# check_reproducible.sh [WORK_DIR]
# Builds the release artefacts of this checkout's last commit twice, from two
# copies of it: a clone, whose files are then given a time long before the
# commit's, and an export without .git, as a source tarball is, whose files
# keep the commit's time. The two trees stand at different paths and are built at
# different times; the artefacts are compared byte for byte. Both under
# umask 022, as dpkg-buildpackage builds: CPack gives the directories it
# makes and the members of a .deb the builder's umask. Where two differ,
# diffoscope (package diffoscope) shows why, or cmp where it is missing.
# Needs git and what the package workflows need: MinGW-w64, the Arm cross
# compiler, dpkg-dev.
set -eu
source=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$source/build/reproducible}
rm -rf "$work"
mkdir -p "$work"

build() { # SOURCE TREE
    (
        umask 022
        for preset in release windows arm64; do
            cmake --preset "$preset" -S "$1" -B "$2/$preset" >/dev/null
            cmake --build "$2/$preset" >/dev/null
            (cd "$2/$preset" && cpack >/dev/null)
        done
    )
}

artefacts="release/sorter release/sorter_*_amd64.deb release/sorter-*-Linux.tar.gz
windows/sorter.exe windows/sorter-*-win64.zip
arm64/sorter arm64/sorter_*_arm64.deb arm64/sorter-*-Linux-aarch64.tar.gz"

git clone -q "$source" "$work/first/source"
find "$work/first/source" -path "$work/first/source/.git" -prune -o -exec touch -h -d 2001-01-01 {} +
build "$work/first/source" "$work/first"
sleep 2
mkdir -p "$work/second/deeper/source"
git -C "$source" archive HEAD | tar -x -C "$work/second/deeper/source"
build "$work/second/deeper/source" "$work/second/deeper"

status=0
for pattern in $artefacts; do
    for first in "$work"/first/$pattern; do
        second=$work/second/deeper/${first#"$work"/first/}
        if cmp -s "$first" "$second"; then
            echo "same: ${first#"$work"/first/}"
        else
            status=1
            echo "DIFFERENT: ${first#"$work"/first/}"
            if command -v diffoscope >/dev/null 2>&1; then
                diffoscope --text - "$first" "$second" | head -n 60 || true
            else
                cmp "$first" "$second" || true
            fi
        fi
    done
done
for sums in "$work"/first/*/SHA256SUMS; do
    [ -f "$sums" ] && { echo "${sums#"$work"/first/}:"; cat "$sums"; }
done
exit "$status"
