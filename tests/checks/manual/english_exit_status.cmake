# The English page giving SIGPIPE's status wrongly.
set(sample_edits en "141\n" "142\n")
