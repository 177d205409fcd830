# The English page with quotes around nothing.
set(sample_edits en "\\\\\\(lqcannot allocate" "\\\\(lq\\\\(rq \\\\(lqcannot allocate")
