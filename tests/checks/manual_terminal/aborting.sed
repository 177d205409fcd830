# The page as it was: on an ASCII device it only aborts, with its notice on
# standard error, which man drops at a terminal.
/^\.if !'\\\*(\.T'utf8' \\{\\$/,/^\.\\}$/c\
.if !'\\*(.T'utf8' .ab sorter(1): this page needs a UTF-8 locale
