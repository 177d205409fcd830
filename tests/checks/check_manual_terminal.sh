#!/bin/sh
# tests/checks/check_manual_terminal.sh CMAKE BUILD_DIR PREFIX TMUX
# Installs BUILD_DIR into PREFIX and reads the Chinese manual page at a
# terminal (a tmux pane, read back as its screen), as a newcomer does in a
# fresh root: no locale variable at all. The screen must say how to read the
# page, and once the pager is left, man must have said nothing and exited 0,
# both where man-db keeps copies (80 columns, folders for them present) and
# where it does not (100 columns); at 80 columns it keeps nothing. Under
# LANG=C.UTF-8 the same terminal shows the Chinese.
set -eu
cmake=$1 build=$2 prefix=$3 tmux=$4
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
work=$prefix/terminal
mkdir -p "$work"
socket=$work/tmux.socket
how_to_read="LANG=C.UTF-8 man -L zh_CN.UTF-8 sorter"
failed=0

screen() {
    "$tmux" -S "$socket" capture-pane -p
}

# Waits until the screen shows $1 (a grep pattern), at most 20 s.
wait_for() {
    tries=0
    until screen | grep -q -- "$1"; do
        tries=$((tries + 1))
        if [ "$tries" -ge 100 ]; then
            return 1
        fi
        sleep 0.2
    done
}

# read_page NAME COLUMNS [VARIABLE=VALUE...]: the page at a terminal that
# wide, with only those variables besides PATH, TERM and HOME.
read_page() {
    name=$1 columns=$2
    shift 2
    "$tmux" -S "$socket" -f /dev/null -u new-session -d -x "$columns" -y 40 \
        env -i PATH=/usr/bin:/bin TERM=xterm-256color HOME="$work" \
        MANPATH="$prefix/share/man" "$@" \
        sh -c 'man -L zh_CN.UTF-8 sorter; echo "man exited $?"; sleep 60'
    if ! wait_for 'Manual page sorter(1)\|man exited'; then
        echo "$name: no pager and no end:"
        screen
        failed=1
    fi
    pager=$(screen)
    "$tmux" -S "$socket" send-keys q
    wait_for 'man exited' || true
    after=$(screen)
    "$tmux" -S "$socket" kill-server
    if ! echo "$after" | grep -q '^man exited 0$' || echo "$after" | grep -q '^man:'; then
        echo "$name: after the pager, man said:"
        echo "$after" | grep -v '^$'
        failed=1
    fi
}

expect_on_screen() {
    if ! echo "$pager" | grep -qF -- "$2"; then
        echo "$1: the screen lacks \"$2\":"
        echo "$pager"
        failed=1
    fi
}

export LC_ALL=C.UTF-8
read_page "no locale, 100 columns" 100
expect_on_screen "no locale, 100 columns" "$how_to_read"

copies=$prefix/share/man/zh_CN/cat1
mkdir -p "$copies" "$prefix/share/man/cat1"
read_page "no locale, 80 columns, with folders for kept copies" 80
expect_on_screen "no locale, 80 columns" "$how_to_read"
if [ -n "$(ls "$copies")" ]; then
    echo "man-db kept $(ls "$copies") at 80 columns under no locale"
    failed=1
fi

read_page "LANG=C.UTF-8" 100 LANG=C.UTF-8
expect_on_screen "LANG=C.UTF-8" "用户命令"
expect_on_screen "LANG=C.UTF-8" "请输入需要排序的数字个数："

rm -rf "$prefix"
exit "$failed"
