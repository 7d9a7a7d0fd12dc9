#!/usr/bin/env bash
# Installs what is missing, builds both Windows targets and the host build, and runs every test:
# the host tests natively (with the sanitizers), the Windows tests of each build under Wine on a
# display of their own, the two builds side by side: the 64-bit build on the host's Wine, the 32-bit
# release build on 32-bit Wine emulated by qemu (tools/wine32-runtime.sh prepares it in build/wine32
# on first use).
# Prints the time of each part as it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "== $what: $((SECONDS - start)) s"
}

timed "install" bash tools/install-deps.sh
# The layout of the C++ files, before anything is built: a file that differs fails the run by its name.
timed "layout" bash tools/check-format.sh

for preset in native win32 win64; do
  cmake --preset "$preset" >/dev/null
  timed "build $preset" cmake --build --preset "$preset"
done
# The release packages: a zip with the exe and its read-me for each Windows target.
for preset in win32 win64; do
  timed "package $preset" cmake --build --preset "$preset" --target package
done

timed "native tests" ctest --preset native
# A short bounded fuzz run of the icon file reader and encoder; tools/fuzz.sh SECONDS runs longer.
timed "fuzz" bash tools/fuzz.sh 60
# The runtime prints its own path, which only the sessions need.
prepare_32_bit_runtime() { bash tools/wine32-runtime.sh >/dev/null; }
timed "32-bit runtime" prepare_32_bit_runtime

# For each build: the fault table first, with its output shown: it prints its rows (case, expected,
# seen) as it runs. Then everything else, one test at a time: several tests use the one desktop, its
# focus and real input.
# The tables of names and of the user's paths, the conversions, and saving and its errors are also run
# under UTF-8.
utf8_tests='^(AnsiText\.|ListedNames\.|NamesInOwnLetters\.|Folders/ListedFolders|ListedFolderInAnotherScript\.|Lengths/|EndToEnd\.UserPaths$|IconSaving\.|Paths/PathsInAnyScript\.|ErrorDisplay\.|Situations/FileReplacing\.)'
test_build() {
  local target=$1
  shift
  export ZEFIROLO_TARGET=$target
  timed "$target fault table" tools/wine-session.sh bash -c \
    "set -o pipefail; ctest --preset $target -R '^Faults\.' --verbose | grep -v 'wine: Read access denied'"
  timed "$target suite" tools/wine-session.sh ctest --preset "$target" -E '^Faults\.' "$@"
  # Once more where UTF-8 is the ANSI code page, as Windows 10 and 11 can be set: Wine takes the code
  # page from the locale, and one with no ANSI code page of its own gives 65001.
  # The 32-bit build, emulated and slower, runs there only the user-path rows that the code page changes.
  local code_page_rows_only=0
  [[ $target == win32 ]] && code_page_rows_only=1
  timed "$target under UTF-8" env LANG=hi_IN.UTF-8 LC_ALL=hi_IN.UTF-8 ZEFIROLO_ANSI_CODE_PAGE=65001 \
    ZEFIROLO_CODE_PAGE_ROWS_ONLY=$code_page_rows_only tools/wine-session.sh \
    ctest --preset "$target" -R "$utf8_tests" "$@"
}
# The two builds side by side: each session has a display, a Wine prefix and a server of its own, so
# the one desktop each test relies on is its build's alone. Each build's output is shown once it ends.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A tester
for target in win64 win32; do
  test_build "$target" "$@" >"$logs/$target" 2>&1 &
  tester[$target]=$!
done
failed=()
for target in win64 win32; do
  wait "${tester[$target]}" || failed+=("$target")
done
for target in win64 win32; do
  echo "==== the $target build's tests"
  cat "$logs/$target"
done
# What each failed test printed, once more at the end, where a reader of the run's last lines sees it:
# its lines but the rows and cases that passed, 40 at most.
failures_in() {
  awk '/^ *Start +[0-9]+:|^[0-9]+% tests passed/ { shown = 0 }
       /Test +#[0-9]+: .*\*\*\*/ && !/\*\*\*Skipped/ { shown = 1; lines = 0 }
       shown && !/^PASS  |^\[ +(RUN|OK) +\]/ && lines++ < 40' "$1"
}
for target in "${failed[@]}"; do
  echo "==== what the failed tests of $target printed"
  failures_in "$logs/$target"
done
if ((${#failed[@]})); then
  echo "failed: the tests of ${failed[*]}" >&2
  exit 1
fi
