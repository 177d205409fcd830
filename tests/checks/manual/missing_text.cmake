# The English page without one of the program's texts.
set(sample_edits en "writing standard output failed" "failing")
