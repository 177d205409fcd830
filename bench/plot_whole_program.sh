#!/bin/sh
# Draws the whole-run time against the count of values, both on log scales,
# for the program and for `sort -n`, from bench/whole_program.sh's CSV.
#   bench/plot_whole_program.sh CSV SVG "MACHINE"
set -eu
csv=$1
svg=$2
machine=${3:-}
gnuplot <<GNUPLOT
set terminal svg size 720,480 dynamic font "sans,13" background rgb "white"
set output "$svg"
set datafile separator ","
set key top left
set logscale xy
set grid
set xlabel "values sorted"
set ylabel "whole run (ms)"
set title "sorter beside sort -n, mean of hyperfine's runs\n{/*0.8 $machine}"
set format x "%.0s%c"
plot "$csv" skip 1 using 1:(\$2*1000):(\$3*1000) with yerrorlines lw 2 title "sorter", \
     "$csv" skip 1 using 1:(\$4*1000):(\$5*1000) with yerrorlines lw 2 title "sort -n"
GNUPLOT
