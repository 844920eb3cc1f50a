#!/usr/bin/env bash
# Runs clang-tidy over every source of the tree (tests, benchmarks and tools included) and their
# headers, with the checks of .clang-tidy, and prints each warning once with a count per folder.
#
#   tools/tidy.sh [-j N | -jN] [PATH...]     PATH limits the run to sources under those folders or files
#
# It reads the compile commands of the release preset (configured first when missing). Exits 1
# when any warning is left, 2 when nothing was checked. A whole-tree run costs some 75 CPU minutes
# (half an hour on four cores), so CI does not run it; run it over what a change touched before
# landing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$(pwd)"

jobs="${TALUMA_JOBS:-4}"
case "${1:-}" in
  -j)
    jobs="$2"
    shift 2
    ;;
  -j*)
    jobs="${1#-j}"
    shift
    ;;
esac

build="$root/build/release"
if [[ ! -f "$build/compile_commands.json" ]]; then
  cmake --preset release >/dev/null
fi

folders='core|engine|game|server|app|art|tests|bench'
# Only our own headers are checked: the build folder holds none, and the libraries' headers are
# system headers, which clang-tidy never reports.
headers="^$root/($folders)/"
if [[ $# -eq 0 ]]; then
  files=("^$root/($folders)/.*\\.cpp\$")
else
  files=()
  for path in "$@"; do
    if [[ ! -e "$path" ]]; then
      echo "tidy.sh: no such file or folder: $path" >&2
      exit 2
    fi
    if [[ -d "$path" ]]; then
      files+=("^$root/${path%/}/.*\\.cpp\$")
    else
      files+=("^$root/${path//./\\.}\$")
    fi
  done
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# run-clang-tidy always asks for colours; the counting below reads plain text.
run-clang-tidy -quiet -j "$jobs" -p "$build" -header-filter "$headers" "${files[@]}" 2>&1 |
  sed -E 's/\x1b\[[0-9;]*m//g' >"$log" || true

# run-clang-tidy names each source as it starts on it; none means nothing was checked.
checked="$(grep -cE '^clang-tidy(-[0-9]+)? ' "$log" || true)"
if [[ "$checked" -eq 0 ]]; then
  cat "$log" >&2
  echo "tidy.sh: no source was checked" >&2
  exit 2
fi

# A header's warning comes once for each source that includes it.
warnings="$(grep -E '^/.*: (warning|error): ' "$log" | sed "s|^$root/||" | sort -u || true)"
if grep -qE '^(Error while processing|Found compiler error)' "$log"; then
  grep -E '^(Error while processing|Found compiler error)' "$log" | sort -u >&2
fi
if [[ -z "$warnings" ]]; then
  echo "clang-tidy: clean ($checked sources)"
  exit 0
fi
echo "$warnings"
echo
echo "clang-tidy: $(echo "$warnings" | wc -l) warnings in $checked sources"
echo "$warnings" | cut -d/ -f1-2 | cut -d: -f1 | sed -E 's#/[^/]*\.(h|cpp)$##' | sort | uniq -c | sort -rn
exit 1
