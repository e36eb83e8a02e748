#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format-14 and the repository's
# .clang-format. With --check nothing is written: the misformatted files are
# listed and the exit status is 1. Without file arguments, every tracked
# source outside tests/data is treated.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format-14 >/dev/null || { echo "clang-format-14 is missing: run tools/install-deps.sh" >&2; exit 1; }
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c' | grep -v '^tests/data/')
fi
if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format-14 -i
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format-14 "$f" | cmp -s - "$f"; then
    echo "misformatted: $f (tools/format.sh $f)"
    bad=1
  fi
done
exit $bad
