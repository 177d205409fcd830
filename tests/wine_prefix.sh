#!/bin/sh
# wine_prefix.sh start WINESERVER PREFIX HOME WINE...
# wine_prefix.sh stop WINESERVER PREFIX
# Sets up the tests' own Wine prefix with a server that outlives every case,
# and starts PREFIX.retries afresh, where the cases note each run they tried
# again; stopping prints it. Starting also empties HOME, the home folder of
# the tests' own, which a test then checks that Wine left alone.
set -eu
action=$1
wineserver=$2
export WINEPREFIX="$3" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shift 3

case $action in
start)
    home=$1
    shift
    rm -rf "$home"
    mkdir -p "$home" "$WINEPREFIX"
    : >"$WINEPREFIX.retries"
    # A server left over from an earlier run that was stopped half-way.
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    # A server that a captured run starts inherits that run's pipes and holds
    # them open, so every later run would wait for it: start it here, detached.
    "$wineserver" -p </dev/null >/dev/null 2>&1
    # The first start sets up the prefix and its services; every case after it
    # finds them ready.
    "$@" wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    echo "Runs that Wine failed on its own and were tried again: $(wc -l <"$WINEPREFIX.retries" 2>/dev/null || echo 0)"
    cat "$WINEPREFIX.retries" 2>/dev/null || true
    ;;
esac
