#!/usr/bin/env bash
# Builds and runs the whole test suite: a normal optimised build with g++ whose
# warnings are errors, then a clang build with AddressSanitizer and
# UndefinedBehaviorSanitizer that also builds the fuzz targets and smoke-runs
# them; last, a clang build with ThreadSanitizer runs the test binaries that
# use threads. It first checks the formatting. Any failure or sanitizer report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== formatting (tools/format.sh) =="
tools/format.sh --check

echo "== normal build =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DYK_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build (address, undefined) =="
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DYK_SANITIZE=ON -DYK_FUZZ=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600

echo "== thread sanitizer build (the test binaries that run threads) =="
# JNI and the embedded JVM stay out: the JVM is not built for ThreadSanitizer.
tsan_tests=(test_engine_base test_engine_json test_engine_platform test_engine_scheduler test_engine_render
  test_engine_network test_framework_preload test_framework_skeleton test_game_loading)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
  -DYK_SANITIZE_THREAD=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]}"
for t in "${tsan_tests[@]}"; do
  TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/tsan.supp" \
    build/tsan/tests/"$t" --gtest_brief=1
done
