#!/bin/sh
# Draws the whole-run time against the count of values, both on log scales,
# for the program and for `sort -n`, on each range of values, from
# bench/whole_program.sh's CSV: the median of each command's runs, bars from
# the first to the third quartile; a colour a range (256, 65,536, the full
# 32-bit range), the program's lines solid and sort -n's dashed, so that
# each range shows where it crosses.
#   bench/plot_whole_program.sh [CSV [SVG [MACHINE]]]
# MACHINE, named in the title: the processor's model name, family and model
# from /proc/cpuinfo unless given. Needs gnuplot (apt-get install gnuplot-nox).
set -eu
csv=${1:-build/whole_program/whole_program.csv}
svg=${2:-${csv%.csv}.svg}
machine=${3:-$(awk -F': ' '
    /^model name/ && !name { name = $2 } /^cpu family/ && family == "" { family = $2 }
    /^model[ \t]*:/ && model == "" { model = $2 }
    END { if (name != "") printf "%s, family %Xh, model %Xh", name, family, model }' /proc/cpuinfo 2>/dev/null)}
# The axes framed to the data, a tick at each count measured.
frame=$(awk -F, 'NR > 1 {
        if (NR == 2 || $1 < xmin) xmin = $1; if ($1 > xmax) xmax = $1
        for (k = 3; k <= 8; k++) { if (NR == 2 && k == 3 || $k < ymin) ymin = $k; if ($k > ymax) ymax = $k }
        # Counts too close to the last one ticked would overprint it.
        if ($1 >= ticked * 1.5) {
            ticked = $1
            tics = tics (tics == "" ? "" : ", ") "\"" ($1 >= 1000 ? $1 / 1000 "k" : $1) "\" " $1
        }
    }
    END { printf "set xrange [%g:%g]; set yrange [%g:%g]; set xtics (%s)",
          xmin / 1.15, xmax * 1.15, ymin * 1000 / 1.3, ymax * 1000 * 1.3, tics }' "$csv")
gnuplot <<GNUPLOT
set terminal svg size 760,520 dynamic font "sans,13" background rgb "white"
set output "$svg"
set datafile separator ","
set key top left
set logscale xy
set grid
$frame
set ytics (0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000)
set xlabel "values sorted"
set ylabel "whole run (ms)"
set title "sorter beside sort -n on each range: median of the alternated runs, bars first to third quartile\n{/*0.8 $machine}"
# The script writes the ranges in this order for each count.
names = "range-256 range-65536 full-range"
plot for [i = 0:2] "$csv" skip 1 every 3::i using 1:(\$3*1000):(\$4*1000):(\$5*1000) \
         with yerrorlines lw 2 lc i + 1 dt 1 title "sorter, ".word(names, i + 1), \
     for [i = 0:2] "$csv" skip 1 every 3::i using 1:(\$6*1000):(\$7*1000):(\$8*1000) \
         with yerrorlines lw 2 lc i + 1 dt 2 title "sort -n, ".word(names, i + 1)
GNUPLOT
echo "$svg"
