#!/usr/bin/env bash
# Fails, naming each one, on a C++ file of the tree that is not laid out as .clang-format says (Debian's
# clang-format, which tools/install-deps.sh installs). `clang-format -i FILE` lays a file out so; tables
# laid out by hand stand between "clang-format off" and "clang-format on" comments.
set -euo pipefail
cd "$(dirname "$0")/.."
differing=()
while IFS= read -r -d '' file; do
  clang-format --style=file "$file" | cmp -s - "$file" || differing+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#differing[@]})); then
  printf 'not laid out as .clang-format says: %s\n' "${differing[@]}" >&2
  exit 1
fi
echo "every C++ file is laid out as .clang-format says"
