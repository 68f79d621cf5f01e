#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, writes the seed corpus with the program's writers
# and runs each fuzzer for a while, then prints its executions and executions per second.
# Usage: fuzz/run_fuzzers.sh [seconds per fuzzer, default 600] [targets, default all:
#        sdf tsd settings roundtrip]
# Each target runs as NAGIRO_FUZZ_WORKERS processes at once (default: one per processor) that
# share its corpus, until together they have run NAGIRO_FUZZ_RUNS inputs (default 10 million)
# or the seconds are up; the figures are their sums. Inputs are at most NAGIRO_FUZZ_MAX_LEN
# bytes (default 4096: every header and a few bursts fit; longer inputs found no new code and
# ran several times slower).
# A fuzzer that finds a fault writes the input to build-fuzz/fuzz/<target>_crash-* and the
# script exits with 1 after the other targets have run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(sdf tsd settings roundtrip)
build=${NAGIRO_FUZZ_DIR:-build-fuzz}

binary() {
  case "$1" in
    sdf | tsd) echo "${1}_reader_fuzz" ;;
    settings | roundtrip) echo "${1}_fuzz" ;;
    *) echo "unknown fuzz target: $1 (sdf, tsd, settings, roundtrip)" >&2; exit 2 ;;
  esac
}
seed_dirs() {
  case "$1" in
    roundtrip) echo "sdf tsd" ;;
    *) echo "$1" ;;
  esac
}

binaries=()
for t in "${targets[@]}"; do binaries+=("$(binary "$t")"); done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNAGIRO_FUZZ=ON -DNAGIRO_GUI=OFF -DNAGIRO_BENCH=OFF >/dev/null
cmake --build "$build" -j"${NAGIRO_JOBS:-1}" --target "${binaries[@]}" fuzz_make_seeds
seeds="$build/fuzz/seeds"
"$build/fuzz/fuzz_make_seeds" "$seeds"

# ASan fills every new block with a pattern, which only shows uninitialised reads to a memory
# sanitizer these builds do not have; the readers allocate whole headers per run, so the fill
# is left out. Recording the allocation stack of every block costs more than a third of a
# round trip; a fault is still caught without it (run the input again with ASAN_OPTIONS unset
# to see where the block came from), and a smaller quarantine keeps the cache warm.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:malloc_context_size=0:quarantine_size_mb=16}
workers=${NAGIRO_FUZZ_WORKERS:-$(nproc)}
total_runs=${NAGIRO_FUZZ_RUNS:-10000000}
runs_each=$(((total_runs + workers - 1) / workers))
max_len=${NAGIRO_FUZZ_MAX_LEN:-4096}
status=0
summary=()
for t in "${targets[@]}"; do
  corpus="$build/fuzz/corpus_$t"
  log="$build/fuzz/$t.log"
  mkdir -p "$corpus"
  dirs=()
  for d in $(seed_dirs "$t"); do dirs+=("$seeds/$d"); done
  echo "== $(binary "$t"): ${total_runs} runs or ${seconds} s, ${workers} processes (logs: $log.N)"
  started=$(date +%s)
  pids=()
  for w in $(seq 1 "$workers"); do
    "$build/fuzz/$(binary "$t")" "$corpus" "${dirs[@]}" -max_total_time="$seconds" \
      -runs="$runs_each" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -seed="$w$RANDOM" \
      -artifact_prefix="$build/fuzz/${t}_" >"$log.$w" 2>&1 &
    pids+=($!)
  done
  runs=0
  for w in $(seq 1 "$workers"); do
    if ! wait "${pids[$((w - 1))]}"; then
      status=1
      grep -E "ERROR|fuzz check failed|SUMMARY|Test unit written" "$log.$w" || tail -20 "$log.$w"
    fi
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.$w" | tail -1)
    runs=$((runs + ${n:-0}))
  done
  elapsed=$(($(date +%s) - started))
  [ "$elapsed" -gt 0 ] || elapsed=1
  summary+=("$(printf '%-10s %12s executions in %4s s %8s per second' "$t" "$runs" "$elapsed" \
    "$((runs / elapsed))")")
done
printf '%s\n' "${summary[@]}"
exit $status
