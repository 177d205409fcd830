#!/bin/sh
# Draws the whole-run time against the count of values, both on log scales,
# for the program and for `sort -n`, from bench/whole_program.sh's CSV.
#   bench/plot_whole_program.sh [CSV [SVG [MACHINE]]]
# Needs gnuplot (apt-get install gnuplot-nox).
set -eu
csv=${1:-build/whole_program/whole_program.csv}
svg=${2:-${csv%.csv}.svg}
machine=${3:-$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo 2>/dev/null | head -n 1)}
first=$(awk -F, 'NR == 2 { print $1 }' "$csv")
gnuplot <<GNUPLOT
set terminal svg size 720,480 dynamic font "sans,13" background rgb "white"
set output "$svg"
set datafile separator ","
set key top left
set logscale xy
set grid
set xrange [$first:*]
set xlabel "values sorted"
set ylabel "whole run (ms)"
set title "sorter beside sort -n: mean of hyperfine's runs, bars one standard deviation\n{/*0.8 $machine}"
set format x "%.0s%c"
plot "$csv" skip 1 using 1:(\$2*1000):(\$3*1000) with yerrorlines lw 2 title "sorter", \
     "$csv" skip 1 using 1:(\$4*1000):(\$5*1000) with yerrorlines lw 2 title "sort -n"
GNUPLOT
echo "$svg"
