#!/usr/bin/env bash
# Runs one fuzz target of the fuzz build for a time on a number of workers:
#   scripts/fuzz.sh BUILD_DIR TARGET SECONDS WORKERS
# The corpus grows in BUILD_DIR/corpus/TARGET, starting from the seeds made from the games;
# crashes, hangs and leaks are kept in BUILD_DIR/findings/TARGET, and the logs of the workers
# in BUILD_DIR/logs/TARGET.
set -euo pipefail
build=$1 target=$2 seconds=$3 workers=$4

"$build/quorl-fuzz-inputs" dictionary "$build/quorl.dict"
rm -rf "$build/seeds/$target"
"$build/quorl-fuzz-inputs" seeds "$target" "$build/seeds/$target"
mkdir -p "$build/corpus/$target" "$build/findings/$target"

logs="$build/logs/$target"
rm -rf "$logs"
mkdir -p "$logs"
echo "fuzz-$target: $seconds s on $workers workers (logs: $logs)"
# Each worker fuzzes on its own and picks up what the others add to the corpus. An input of a
# session or a loader run may take long under the sanitizers, but 10 s is a hang.
bin=$(cd "$build" && pwd)/fuzz-$target
dict=$(cd "$build" && pwd)/quorl.dict
findings=$(cd "$build/findings/$target" && pwd)
corpus=$(cd "$build/corpus/$target" && pwd)
seeds=$(cd "$build/seeds/$target" && pwd)
(cd "$logs" && "$bin" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
   -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict="$dict" \
   -artifact_prefix="$findings/" "$corpus" "$seeds" >/dev/null 2>&1) || true
executions=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
             awk '{ n += $1 } END { print n + 0 }')
coverage=$(cat "$logs"/fuzz-*.log | sed -n 's/.*DONE *cov: \([0-9]*\).*/\1/p' | sort -n | tail -1)
found=$(find "$findings" -type f | wc -l)
echo "fuzz-$target: $executions executions, coverage ${coverage:-?} edges," \
  "$found finding(s) in $findings"
