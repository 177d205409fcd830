# The Chinese page's ASCII notice ending cleanly at 80 columns too, where
# man-db keeps it for every later reader.
set(sample_edits zh_CN.UTF-8 "[.]if [(][^\n]*\n[.]  ab [^\n]*\n" "")
