#!/bin/sh
# Draws the whole-run time against the count of values, both on log scales,
# for the program and for `sort -n`, from bench/whole_program.sh's CSV: the
# median of each command's runs, bars from the first to the third quartile.
#   bench/plot_whole_program.sh [CSV [SVG [MACHINE]]]
# Needs gnuplot (apt-get install gnuplot-nox).
set -eu
csv=${1:-build/whole_program/whole_program.csv}
svg=${2:-${csv%.csv}.svg}
machine=${3:-$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo 2>/dev/null | head -n 1)}
# The axes framed to the data, a tick at each count measured.
frame=$(awk -F, 'NR > 1 {
        if (NR == 2 || $1 < xmin) xmin = $1; if ($1 > xmax) xmax = $1
        for (k = 2; k <= 7; k++) { if (NR == 2 && k == 2 || $k < ymin) ymin = $k; if ($k > ymax) ymax = $k }
        tics = tics (tics == "" ? "" : ", ") "\"" ($1 >= 1000 ? $1 / 1000 "k" : $1) "\" " $1
    }
    END { printf "set xrange [%g:%g]; set yrange [%g:%g]; set xtics (%s)",
          xmin / 1.15, xmax * 1.15, ymin * 1000 / 1.3, ymax * 1000 * 1.3, tics }' "$csv")
gnuplot <<GNUPLOT
set terminal svg size 720,480 dynamic font "sans,13" background rgb "white"
set output "$svg"
set datafile separator ","
set key top left
set logscale xy
set grid
$frame
set ytics (0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000)
set xlabel "values sorted"
set ylabel "whole run (ms)"
set title "sorter beside sort -n: median of hyperfine's runs, bars first to third quartile\n{/*0.8 $machine}"
plot "$csv" skip 1 using 1:(\$2*1000):(\$3*1000):(\$4*1000) with yerrorlines lw 2 title "sorter", \
     "$csv" skip 1 using 1:(\$5*1000):(\$6*1000):(\$7*1000) with yerrorlines lw 2 title "sort -n"
GNUPLOT
echo "$svg"
