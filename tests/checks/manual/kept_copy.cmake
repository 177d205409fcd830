# The Chinese page without the command that reads it, in its text.
set(sample_edits zh_CN.UTF-8 "\nLANG=C.UTF\\\\-8 man \\\\-L zh_CN.UTF\\\\-8 sorter\n" "\n")
