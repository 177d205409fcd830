# The Chinese page giving SIGINT's status wrongly.
set(sample_edits zh_CN.UTF-8 "130（SIGINT）" "131（SIGINT）")
