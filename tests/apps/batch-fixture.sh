# Sourced by the batch tests: a folder with invoice rows and the unsharded run to compare with.
#   BUILD   the build folder holding apps/quillstone/quillstone
# Sets: program, layout, work (removed at exit), rows, whole_manifest; fails the test on error.
program="$(cd "$BUILD" && pwd)/apps/quillstone/quillstone"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
layout="$source_dir/tests/data/burst/invoice.qsl"
[ -x "$program" ] || { echo "$test_name: no program at $program" >&2; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/qs-batch.XXXXXX")"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
rows="$work/invoices.csv"
# 37 invoices of 1 to 45 lines; one of them runs over two pages.
awk 'BEGIN { print "INVOICE,ITEM,AMOUNT"
             for (i = 0; i < 37; i++) for (l = 0; l < (i * 7) % 45 + 1; l++)
               printf "INV-%04d,Item %d,%d.25\n", i, l + 1, (i + l) % 9 + 1 }' >"$rows"
mkdir -p "$work/whole" "$work/shards"
whole_manifest="$work/whole.jsonl"
"$program" render "$layout" --data "$rows" --split-by INVOICE --pdf "$work/whole/{KEY}.pdf" \
  --manifest "$whole_manifest" >/dev/null
