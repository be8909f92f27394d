#!/usr/bin/env bash
# Installs the packages, builds the speed measurements in Release (no sanitizers, in
# build-bench) and runs them: QZD, KORVANE and ZORV on the sample and at the formats'
# limits, each against its durable floor, in this process and in a fresh one, beside the
# load average and the cost of an fsync; then the instructions of one run at five sizes
# and the growth exponent. Prints the "input", "growth" and "ratio" lines the README's
# Speed section takes its figures from; the method is at the head of
# bench/suite_bench.cpp. Arguments go to the benchmark program (e.g.
# --benchmark_filter=qzd).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_SANITIZE=OFF -DSUITE_TESTS=OFF -DSUITE_QT=OFF >/dev/null
cmake --build build-bench --target suite_bench -j4
exec build-bench/bench/suite_bench "$@"
