#!/usr/bin/env bash
# Builds the libFuzzer targets of the time-series readers with clang, writes the seed corpus
# with the program's writers and runs each fuzzer for a while.
# Usage: fuzz/run_fuzzers.sh [seconds per fuzzer, default 120]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${1:-120}
build=${NAGIRO_FUZZ_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNAGIRO_FUZZ=ON -DNAGIRO_GUI=OFF -DNAGIRO_BENCH=OFF >/dev/null
cmake --build "$build" -j"${NAGIRO_JOBS:-1}" --target sdf_reader_fuzz tsd_reader_fuzz fuzz_make_seeds
seeds="$build/fuzz/seeds"
"$build/fuzz/fuzz_make_seeds" "$seeds"
status=0
for kind in sdf tsd; do
  corpus="$build/fuzz/corpus_$kind"
  mkdir -p "$corpus"
  echo "== ${kind}_reader_fuzz for ${seconds} s"
  "$build/fuzz/${kind}_reader_fuzz" "$corpus" "$seeds/$kind" -max_total_time="$seconds" \
    -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/${kind}_" || status=1
done
exit $status
