# The Chinese page rendered on any device, a blank page on an ASCII one.
set(sample_edits zh_CN.UTF-8 "[.]if !'[^\n]*\n" "")
