# Both pages with a version of their own in the footer.
set(sample_edits en "\"sorter [^\"]*\"" "\"sorter 0.0.0\"" zh_CN.UTF-8 "\"sorter [^\"]*\"" "\"sorter 0.0.0\"")
