#!/usr/bin/env bash
# Builds the fuzz preset (clang) and runs the wire fuzzer for the given number of seconds
# (default 60) from fresh first inputs. A crash leaves its input in build/fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${TALUMA_JOBS:-3}"
work="$root/build/fuzz"
rm -rf "$work/corpus" && mkdir -p "$work/corpus" "$work/findings"
"$work/bin/wire-fuzz-seeds" "$work/corpus"
"$work/bin/wire-fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus"
