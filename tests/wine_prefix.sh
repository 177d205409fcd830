#!/bin/sh
# wine_prefix.sh start|stop WINESERVER WINE64 PREFIX
# Sets up the tests' own Wine prefix with a server that outlives every case.
set -eu
action=$1
wineserver=$2
wine64=$3
export WINEPREFIX="$4" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

case $action in
start)
    mkdir -p "$WINEPREFIX"
    # A server that a captured run starts inherits that run's pipes and holds
    # them open, so every later run would wait for it: start it here, detached.
    "$wineserver" -p </dev/null >/dev/null 2>&1
    "$wine64" wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1
    echo "Wine prefix ready: $WINEPREFIX"
    ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    ;;
esac
