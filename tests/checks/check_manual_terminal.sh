#!/bin/sh
# tests/checks/check_manual_terminal.sh CMAKE BUILD_DIR PREFIX TMUX [SAMPLE]
# Installs BUILD_DIR into PREFIX and reads the Chinese manual page at a
# terminal (a tmux pane, read back as its screen), as a newcomer does in a
# fresh root: no locale variable at all, at 100 columns, where man-db keeps
# no copy, and at 80 with folders for its copies; then under LANG=C.UTF-8.
# Its clauses:
#   no-notice   with no locale, the screen does not say how to read the page;
#   man-said    once the pager is left, man said something or did not exit 0;
#   kept        man-db kept a copy of the page rendered with no locale;
#   no-chinese  under LANG=C.UTF-8 the screen lacks the page's Chinese.
# SAMPLE: the check's own test, a sed script applied to the installed
# Chinese page first.
set -eu
cmake=$1 build=$2 prefix=$3 tmux=$4 sample=${5-}
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
page=$prefix/share/man/zh_CN/man1/sorter.1
if [ -n "$sample" ]; then
    gzip -d "$page.gz"
    sed -i -f "$sample" "$page"
    gzip -n "$page"
fi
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
        echo "fault man-said: $name: no pager and no end: $(screen | tr -s '\n' ' ')"
        failed=1
    fi
    pager=$(screen)
    "$tmux" -S "$socket" send-keys q
    wait_for 'man exited' || true
    after=$(screen)
    "$tmux" -S "$socket" kill-server
    if ! echo "$after" | grep -q '^man exited 0$' || echo "$after" | grep -q '^man:'; then
        echo "fault man-said: $name: after the pager: $(echo "$after" | grep -v '^$' | tr '\n' ' ')"
        failed=1
    fi
}

# expect_on_screen CLAUSE NAME TEXT
expect_on_screen() {
    if ! echo "$pager" | grep -qF -- "$3"; then
        echo "fault $1: $2: the screen lacks \"$3\": $(echo "$pager" | tr -s '\n' ' ')"
        failed=1
    fi
}

export LC_ALL=C.UTF-8
read_page "no locale, 100 columns" 100
expect_on_screen no-notice "no locale, 100 columns" "$how_to_read"

copies=$prefix/share/man/zh_CN/cat1
mkdir -p "$copies" "$prefix/share/man/cat1"
read_page "no locale, 80 columns, with folders for kept copies" 80
expect_on_screen no-notice "no locale, 80 columns" "$how_to_read"
if [ -n "$(ls "$copies")" ]; then
    echo "fault kept: man-db kept $(ls "$copies") at 80 columns under no locale"
    failed=1
fi

read_page "LANG=C.UTF-8" 100 LANG=C.UTF-8
expect_on_screen no-chinese "LANG=C.UTF-8" "用户命令"
expect_on_screen no-chinese "LANG=C.UTF-8" "请输入需要排序的数字个数："

rm -rf "$prefix"
[ "$failed" -eq 0 ] && echo "the Chinese page reads at a terminal with no locale and under UTF-8"
exit "$failed"
