# The English page with a macro that troff does not know.
set(sample_edits en "\n[.]SH NAME" "\n.XX\n.SH NAME")
