#!/bin/sh
# wine.sh PROGRAM.exe [ARGUMENT...]
# Runs a Windows program under Debian's Wine, as the tests do, in WINEPREFIX
# (Wine's own default where unset). Without address space layout
# randomisation: Debian's Wine has no preloader, so a library mapped at random
# now and then takes the address that Wine needs for its shared user data, and
# the process never starts. Only Wine's errors are shown, so that a failure of
# Wine's own can be told; no menu entries or file associations are made.
export WINEDEBUG="${WINEDEBUG:--all,err+all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec setarch x86_64 --addr-no-randomize /usr/lib/wine/wine64 "$@"
