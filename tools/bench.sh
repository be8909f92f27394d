#!/usr/bin/env bash
# Installs the packages, builds the speed measurements in Release (no sanitizers, in
# build-bench) and runs them: QZD's Generate Mission on a campaign whose squadrons transfer
# and strike, KORVANE on the mission QZD writes from it and ZORV, on the sample and at the
# formats' limits, each against its durable floor made by direct system calls, in this
# process and in a fresh one (run and floor alike), beside the load average and the cost
# of an fsync. Then the instructions of one run (valgrind's callgrind) at five sizes and
# the growth exponent. Prints Google Benchmark's table, the summary table, the growth
# lines and one "ratio <program> <size> <run ms> <floor ms> <run/floor> <fresh ms>
# <fresh/floor> <fresh floor ms> <fresh/fresh floor>" line per case. Arguments go to the
# benchmark program (e.g. --benchmark_filter=qzd).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_SANITIZE=OFF -DSUITE_TESTS=OFF -DSUITE_QT=OFF >/dev/null
cmake --build build-bench --target suite_bench -j4
exec build-bench/bench/suite_bench "$@"
