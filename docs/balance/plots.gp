# The balance report's charts, drawn from the CSV files and milestones.dat beside this script.
set terminal pngcairo size 1100,650 font "NanumGothic,13"
set datafile separator ","
set grid
set key top left box opaque
set xlabel "game time (hours)"
set xrange [0:10]

set output "floor.png"
set title "Floor over time (a drop is a rebirth)"
set ylabel "floor"
plot "balanced.csv" skip 1 using ($1*0.016666666666666666):($2) with lines lw 2 lc rgb "#1f77b4" title "balanced", \
     "idle.csv" skip 1 using ($1*0.016666666666666666):($2) with lines lw 2 lc rgb "#2ca02c" title "idle", \
     "tapper.csv" skip 1 using ($1*0.016666666666666666):($2) with lines lw 2 lc rgb "#d62728" title "tapper", \
     "hoarder.csv" skip 1 using ($1*0.016666666666666666):($2) with lines lw 2 lc rgb "#ff7f0e" title "hoarder"

set output "miles.png"
set title "Miles in hand over time"
set ylabel "miles (log scale)"
set logscale y
set format y "10^{%L}"
plot "balanced.csv" skip 1 using ($1*0.016666666666666666):($4 > 0 ? $4 : 1/0) with lines lw 2 lc rgb "#1f77b4" title "balanced", \
     "idle.csv" skip 1 using ($1*0.016666666666666666):($4 > 0 ? $4 : 1/0) with lines lw 2 lc rgb "#2ca02c" title "idle", \
     "tapper.csv" skip 1 using ($1*0.016666666666666666):($4 > 0 ? $4 : 1/0) with lines lw 2 lc rgb "#d62728" title "tapper", \
     "hoarder.csv" skip 1 using ($1*0.016666666666666666):($4 > 0 ? $4 : 1/0) with lines lw 2 lc rgb "#ff7f0e" title "hoarder"
unset logscale y
set format y "%g"

set output "crystals.png"
set title "Crystals in hand over time"
set ylabel "crystals + 1 (log scale)"
set logscale y
plot "balanced.csv" skip 1 using ($1*0.016666666666666666):($6 + 1) with lines lw 2 lc rgb "#1f77b4" title "balanced", \
     "idle.csv" skip 1 using ($1*0.016666666666666666):($6 + 1) with lines lw 2 lc rgb "#2ca02c" title "idle", \
     "tapper.csv" skip 1 using ($1*0.016666666666666666):($6 + 1) with lines lw 2 lc rgb "#d62728" title "tapper", \
     "hoarder.csv" skip 1 using ($1*0.016666666666666666):($6 + 1) with lines lw 2 lc rgb "#ff7f0e" title "hoarder"
unset logscale y

set output "milestones.png"
set title "Game time to reach each milestone (no point: not reached)"
set datafile separator "\t"
set datafile missing "-"
set xlabel "milestone"
set ylabel "hours of game time (log scale)"
set logscale y
set format y "%g"
set autoscale x
set xrange [-0.6:11.6]
set xtics rotate by -35
set bmargin 6
set key top left
plot "milestones.dat" skip 1 using ($0+-0.1875):($2*0.016666666666666666):xtic(1) with points pt 7 ps 1.8 lc rgb "#1f77b4" title "balanced", \
     "milestones.dat" skip 1 using ($0+-0.0625):($3*0.016666666666666666) with points pt 7 ps 1.8 lc rgb "#2ca02c" title "idle", \
     "milestones.dat" skip 1 using ($0+0.0625):($4*0.016666666666666666) with points pt 7 ps 1.8 lc rgb "#d62728" title "tapper", \
     "milestones.dat" skip 1 using ($0+0.1875):($5*0.016666666666666666) with points pt 7 ps 1.8 lc rgb "#ff7f0e" title "hoarder"
