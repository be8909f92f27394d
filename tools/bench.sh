#!/usr/bin/env bash
# Installs the packages, builds the speed measurements in Release (no sanitizers, in
# build-bench) and runs them: QZD's Generate Mission, KORVANE and ZORV on the sample and
# on the grown inputs, each against its durable floor. Prints Google Benchmark's table,
# then the summary table and one "ratio <program> <size> <run ms> <floor ms> <run/floor>"
# line per case. Arguments go to the benchmark program (e.g. --benchmark_filter=qzd).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_SANITIZE=OFF -DSUITE_TESTS=OFF -DSUITE_QT=OFF >/dev/null
cmake --build build-bench --target suite_bench -j4
exec build-bench/bench/suite_bench "$@"
