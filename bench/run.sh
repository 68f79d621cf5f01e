#!/usr/bin/env bash
# Builds the ratio benchmarks (if needed) and prints one table of their ratios: our transforms
# against FFTW, the SDF reads against read() and memcpy, and the desktop program against a
# plain process (program_speed, only when the GUI was built), and the steady-wave graph of a
# million points with its CSV against its goal of 0.2 s.
#   bench/run.sh [build-dir] [rounds]
set -euo pipefail

src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$src/build}"
rounds="${2:-9}"

if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAGIRO_GUI=OFF
fi
targets=(fft_bench sdf_read_ratio nagiro-cli)
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^program_speed:'; then
    targets+=(program_speed)
fi
ninja -C "$build" -j1 "${targets[@]}" >&2

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

# case <TAB> reference <TAB> median <TAB> min <TAB> max
"$build/bench/fft_bench" --tsv "$rounds" >>"$rows"
"$build/bench/sdf_read_ratio" --tsv "$rounds" >>"$rows"

if [[ -x "$build/bench/program_speed" ]]; then
    # Its columns: calculation, plain ms, program ms, ratio, IQR (no min/max).
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/program_speed" "$rounds" |
        awk 'NR > 1 { name = $1; for (i = 2; i <= NF - 4; ++i) name = name " " $i;
                      printf "program %s\tplain process\t%s\tIQR %s\t\n", name, $(NF-1), $NF }' \
            >>"$rows"
else
    echo "program_speed not built (needs the GUI): skipped" >&2
fi

# The steady-wave graph of 1e6 points with its CSV, whole runs of the command line, against
# the goal of 0.2 s (a ratio of 1 is the goal).
csv=$(mktemp --suffix=.csv)
trap 'rm -f "$rows" "$csv"' EXIT
for theory in linear stokes cnoidal fourier; do
    for ((r = 0; r < rounds; ++r)); do
        start=$(date +%s.%N)
        "$build/src/cli/nagiro-cli" steady --theory "$theory" --points 1000000 --surface \
            --velocity --graph-csv "$csv" >/dev/null
        end=$(date +%s.%N)
        echo "$start $end"
    done | awk '{ print ($2 - $1) / 0.2 }' | sort -g |
        awk -v name="steady graph 1e6 + CSV $theory" '
            { t[NR] = $1 }
            END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
                  printf "%s\t0.2 s\t%.3g\t%.3g\t%.3g\n", name, m, t[1], t[NR] }' >>"$rows"
done

printf 'case\treference\tratio median\tmin\tmax\n' | cat - "$rows" | column -t -s $'\t'
