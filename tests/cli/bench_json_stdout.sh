#!/usr/bin/env bash
# `./ironhaul bench --benchmark_format=json` writes nothing but the JSON document to stdout: the build's
# own lines go to stderr. Runs the entry script on the build under test (its build step is a no-op).
set -euo pipefail
ROOT="$1"
BUILD="$2"
out="$(IRONHAUL_BUILD_DIR="$BUILD" "$ROOT/ironhaul" bench --benchmark_format=json \
  --benchmark_filter='^BM_SignalFire$' --benchmark_min_time=0.01 2>/dev/null)"
python3 - "$out" <<'PY'
import json, sys
doc = json.loads(sys.argv[1])
assert doc.get("benchmarks"), "no benchmark ran"
print("stdout is one JSON document with", len(doc["benchmarks"]), "benchmark(s)")
PY
