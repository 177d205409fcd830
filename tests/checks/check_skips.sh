#!/bin/sh
# check_skips.sh: the test command on a machine without the cross compilers
# and the GBK locale definitions, in a clone of the last commit at a path
# holding spaces. It must pass, skip the tests of what is missing, and name
# each missing package in its last lines. Run as root (CI): the tools are
# hidden in a mount namespace of its own, behind /dev/null and an empty
# folder, from find_program as from the shell.
set -eu
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone="$work/a checkout with spaces"
git clone -q "$source" "$clone"
mkdir "$work/empty"
# Not strict, as outside CI: what is missing is skipped, not fatal.
env -u CI unshare --mount sh -c '
    set -e
    mount --bind /dev/null /usr/bin/x86_64-w64-mingw32-g++-posix
    mount --bind /dev/null /usr/bin/aarch64-linux-gnu-g++
    mount --bind "$1" /usr/share/i18n
    sh "$2/tests/run.sh"' sh "$work/empty" "$clone" >"$work/output" 2>&1 || {
    tail -n 60 "$work/output"
    echo "the test command failed with the cross compilers and locales hidden"
    exit 1
}
last=$(tail -n 12 "$work/output")
echo "$last"
for package in g++-mingw-w64-x86-64-posix g++-aarch64-linux-gnu locales; do
    case $last in
    *"apt-get install $package"*) ;;
    *)
        echo "the last lines do not name $package"
        exit 1
        ;;
    esac
done
grep -q "tests passed" "$work/output"
echo "skips named with their packages, from a path with spaces"
