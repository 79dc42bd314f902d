#!/usr/bin/env bash
# Fuzzes every reader of a stored or supplied file for a bounded time: builds the fuzz targets
# of tests/fuzz/ with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (no
# Qt), and runs each for FUZZ_SECONDS (default 20) from its seed corpus. Inputs found to break
# a target are left in build/fuzz/crashes/. Without clang it says so and stops: the targets
# still run over their corpora as ordinary tests in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
  echo "== fuzz: clang++ not found, skipped (the corpora run as tests in the other builds)"
  exit 0
fi

dir=$PWD/build/fuzz  # absolute: a target may change its current directory
echo "== $dir: libFuzzer, address and undefined sanitizers, ${seconds}s a target"
# -O1 with assertions kept: several times the executions of -O0 in the same time.
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DWARNINGS_AS_ERRORS=ON -DWITH_QT=OFF -DSANITIZE=ON -DFUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fsanitize=float-cast-overflow" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_targets

# The targets that write files write thousands of them: on a memory file system when there is one.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p "$dir/crashes"
status=0
for target in tests/fuzz/corpus/*/; do
  name=$(basename "$target")
  work="$dir/corpus/$name"  # the seeds and what the run adds; the tree's corpus stays as it is
  mkdir -p "$work"
  cp -n "$target"* "$work"/ 2>/dev/null || true
  log="$dir/$name.log"
  if "$dir/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-" \
       "$work" >"$log" 2>&1; then
    echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
                   grep -o '[0-9]*$') executions in ${seconds}s"
  else
    echo "$name: FAILED, see $log"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
