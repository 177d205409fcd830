# The ASCII notice ending cleanly at 80 columns too, where man-db keeps it.
/^\.if (\\n\[LL\]/,/^\.  ab /d
