#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of
# their own and runs them; any finding fails the run.
# Usage: scripts/sanitize.sh [ctest regex [target...]]
#   scripts/sanitize.sh                      everything
#   scripts/sanitize.sh 'Sdf|Tsd' nagiro_timeseries_tests
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${NAGIRO_SANITIZE_DIR:-build-sanitize}
jobs=${NAGIRO_JOBS:-$(nproc)}
regex=${1:-}
[ $# -gt 0 ] && shift
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAGIRO_SANITIZE=ON \
  -DNAGIRO_GUI=OFF -DNAGIRO_BENCH=OFF >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j"$jobs" --target "$@"
else
  cmake --build "$build" -j"$jobs"
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j"$jobs" ${regex:+-R "$regex"}
