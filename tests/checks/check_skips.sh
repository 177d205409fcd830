#!/bin/sh
# check_skips.sh [--judge OUTPUT]
# The test command on a machine without the cross compilers, the GBK locale
# definitions and hardening-check, in a clone of the last commit at a path
# holding spaces. It must pass, skip the tests of what is missing, and end
# with one line that installs each missing package. Run as root (CI): the
# tools are hidden in a mount namespace of its own, behind /dev/null and an
# empty folder, from find_program as from the shell.
#
# With --judge, only judges OUTPUT, what such a run printed. Its clauses:
#   failed          the run did not pass;
#   unnamed-PACKAGE the last lines do not install PACKAGE, one of those hidden.
set -eu
packages="g++-mingw-w64-x86-64-posix g++-aarch64-linux-gnu locales devscripts"

judge() { # OUTPUT
    found=0
    if ! grep -q '^tests/run.sh exited 0$' "$1"; then
        echo "fault failed: the test command failed with the tools hidden"
        found=1
    fi
    install=$(tail -n 30 "$1" | grep '^To run them: apt-get install ' | tail -n 1)
    for package in $packages; do
        case " $install " in
        *" $package "*) ;;
        *)
            echo "fault unnamed-$package: the last lines do not install $package"
            found=1
            ;;
        esac
    done
    return "$found"
}

if [ "${1-}" = --judge ]; then
    judge "$2"
    exit
fi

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
    mount --bind /dev/null /usr/bin/hardening-check
    mount --bind "$1" /usr/share/i18n
    sh "$2/tests/run.sh"' sh "$work/empty" "$clone" >"$work/output" 2>&1 && status=0 || status=$?
echo "tests/run.sh exited $status" >>"$work/output"
tail -n 30 "$work/output"
if ! judge "$work/output"; then
    echo "the test command, with the cross compilers, locales and hardening-check hidden, is wrong"
    exit 1
fi
echo "skips named with their packages, from a path with spaces"
