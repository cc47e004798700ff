#!/usr/bin/env bash
# GNU parallel over the shard numbers, two at a time, makes the documents of one unsharded run:
# the recipe of docs/batch.md on this machine instead of over ssh.
#   tests/apps/parallel-shards.sh BUILD
# Exit code 77, with one line saying why, when GNU parallel is not installed.
set -euo pipefail
test_name=parallel-shards
BUILD="${1:?usage: parallel-shards.sh BUILD}"
command -v parallel >/dev/null || { echo "$test_name: skipped: GNU parallel is not installed" >&2; exit 77; }
. "$(dirname "$0")/batch-fixture.sh"

shards=5
parallel --will-cite --halt now,fail=1 -j 2 \
  "$program" render "$layout" --data "$rows" --split-by INVOICE --jobs 1 --shard "{}/$shards" \
  --pdf "'$work/shards/{KEY}.pdf'" --manifest "$work/shard-{}.jsonl" ::: $(seq 0 $((shards - 1))) >/dev/null
python3 "$source_dir/tests/apps/check-shard-union.py" "$whole_manifest" "$work"/shard-*.jsonl
