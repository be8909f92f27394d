#!/usr/bin/env bash
# The fuzz targets of fuzz/ (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer),
# built with clang in build-fuzz/: one per file a program reads, and whole generations on a
# campaign whose one file is the input.
#   tools/fuzz.sh SECONDS [JOBS [TARGET...]]
#                                  fuzz each target (or the TARGETs named) for SECONDS, JOBS
#                                  targets at once (1); new inputs go to build-fuzz/corpus/<target>/,
#                                  faults to build-fuzz/findings/ (keep each in
#                                  fuzz/corpus/<target>/ once fixed); prints executions,
#                                  executions per second and findings per target.
#   tools/fuzz.sh --regression     runs each target once over its seed files
#                                  (fuzz/targets.txt) and fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: tools/fuzz.sh SECONDS [JOBS [TARGET...]] | --regression}
jobs=${2:-1}
only=("${@:3}")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF -DSUITE_QT=OFF >/dev/null
if ! cmake --build build-fuzz -j4 >build-fuzz/build.log 2>&1; then
  cat build-fuzz/build.log >&2
  exit 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

shopt -s nullglob
# "target seed..." lines of fuzz/targets.txt, seeds expanded (a word that begins with "-"
# is a libFuzzer flag of the timed runs), only the TARGETs named when some are.
targets() {
  grep -v '^#' fuzz/targets.txt | while read -r target seeds; do
    [[ -n $target ]] || continue
    if ((${#only[@]})) && [[ ! " ${only[*]} " =~ " $target " ]]; then continue; fi
    # shellcheck disable=SC2086
    echo "$target" $seeds
  done
}

if [[ $mode == --regression ]]; then
  failed=0
  while read -r target seeds; do
    inputs=()
    for word in $seeds; do [[ $word == -* ]] || inputs+=("$word"); done
    inputs+=(fuzz/corpus/"$target"/*)
    if ! build-fuzz/fuzz/"$target"_fuzz -print_funcs=0 "${inputs[@]}" >build-fuzz/"$target".log 2>&1; then
      echo "fuzz regression: $target failed, see build-fuzz/$target.log" >&2
      failed=1
    fi
  done < <(targets)
  if ((failed)); then exit 1; fi
  echo "fuzz regression: every target passed over its seeds and kept inputs"
  exit 0
fi

mkdir -p build-fuzz/findings build-fuzz/logs
run_one() {
  local target=$1 seconds=$2 flags=() seeds=() word
  shift 2
  shopt -s nullglob
  for word in "$@"; do
    if [[ $word == -* ]]; then flags+=("$word"); else seeds+=("$word"); fi
  done
  local corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  if [[ -z $(ls -A "$corpus") ]]; then
    for seed in "${seeds[@]}" fuzz/corpus/"$target"/*; do cp "$seed" "$corpus/"; done
  fi
  build-fuzz/fuzz/"$target"_fuzz -print_funcs=0 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    "${flags[@]}" -artifact_prefix=build-fuzz/findings/"$target"- "$corpus" >build-fuzz/logs/"$target".log 2>&1 || true
}
export -f run_one
targets | xargs -P "$jobs" -L 1 bash -c 'target=$0; run_one "$target" '"$mode"' "$@"'

total=0
while read -r target _; do
  log=build-fuzz/logs/"$target".log
  runs=$(grep -ao 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
  if [[ -z $runs ]]; then  # stopped by a finding: the last count it printed
    runs=$(grep -aoE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
  fi
  rate=$(grep -aoE 'exec/s: [0-9]+' "$log" | tail -1 | grep -o '[0-9]*' || true)
  if done_line=$(grep -aoE 'Done [0-9]+ runs in [0-9]+ second' "$log"); then
    read -r _ done_runs _ _ seconds_run _ <<<"$done_line"
    ((seconds_run > 0)) && rate=$((done_runs / seconds_run))
  fi
  found=$(ls build-fuzz/findings | grep -c "^$target-" || true)
  total=$((total + ${runs:-0}))
  printf '%-22s %10s executions %6s/s  %s findings\n' "$target" "${runs:-0}" "${rate:-0}" "$found"
done < <(targets)
echo "total: $total executions"
