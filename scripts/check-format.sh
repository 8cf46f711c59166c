#!/usr/bin/env bash
# Checks that the C++ files follow the repository's .clang-format, with Debian's
# clang-format 14 (other versions lay some constructs out differently); names the files that
# do not and shows the start of what would change. CLANG_FORMAT overrides the command.
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$format" >/dev/null; then
  echo "Format: $format not found (Debian package clang-format-14)" >&2
  exit 1
fi
mapfile -d '' files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | sort -z)
if report="$("$format" --dry-run --Werror "${files[@]}" 2>&1)"; then
  echo "Format: ${#files[@]} files follow .clang-format"
  exit 0
fi
echo "Format: these files differ from .clang-format (fix with: $format -i FILE...):"
grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' <<<"$report" | cut -d: -f1 | uniq |
  sed 's/^/  /' || true
echo "First differences:"
head -n 30 <<<"$report"
exit 1
