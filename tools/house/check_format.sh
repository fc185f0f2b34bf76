#!/usr/bin/env bash
# Every C++ file of the tree must be as .clang-format writes it.
#   check_format.sh [ROOT]
# Fails naming each file and line that clang-format would change.
set -euo pipefail
ROOT="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$FORMAT" >/dev/null; then
  echo "check_format: $FORMAT not found (scripts/install-deps test installs it)" >&2
  exit 2
fi
cd "$ROOT"
[ -f .clang-format ] || { echo "check_format: no .clang-format under $ROOT" >&2; exit 2; }
out="$(find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null |
  sort -z | xargs -0 -r -n 40 -P "$(nproc)" "$FORMAT" --dry-run --Werror 2>&1 || true)"
bad="$(printf '%s\n' "$out" | grep -E ': error:' || true)"
if [ -n "$bad" ]; then
  printf '%s\n' "$bad" >&2
  echo "check_format: run clang-format -i on the files above" >&2
  exit 1
fi
echo "check_format: every file is formatted"
