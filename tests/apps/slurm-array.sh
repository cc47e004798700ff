#!/usr/bin/env bash
# A Slurm job array of four tasks, task I running --shard I/4, makes the documents of one unsharded
# run: run inside scripts/with-slurm.sh (a one-node cluster on this machine).
#   scripts/with-slurm.sh tests/apps/slurm-array.sh BUILD
set -euo pipefail
test_name=slurm-array
BUILD="${1:?usage: slurm-array.sh BUILD}"
[ -n "${SLURM_CONF:-}" ] || { echo "$test_name: run it inside scripts/with-slurm.sh" >&2; exit 1; }
. "$(dirname "$0")/batch-fixture.sh"

cat >"$work/job.sh" <<JOB
#!/usr/bin/env bash
exec "$program" render "$layout" --data "$rows" --split-by INVOICE --jobs 1 \\
  --shard "\$SLURM_ARRAY_TASK_ID/\$SLURM_ARRAY_TASK_COUNT" \\
  --pdf "$work/shards/{KEY}.pdf" --manifest "$work/shard-\$SLURM_ARRAY_TASK_ID.jsonl"
JOB
chmod +x "$work/job.sh"
if ! sbatch --wait --quiet --array=0-3 --chdir="$work" --output="$work/task-%a.log" "$work/job.sh"; then
  cat "$work"/task-*.log >&2
  echo "$test_name: the job array failed" >&2
  exit 1
fi
python3 "$source_dir/tests/apps/check-shard-union.py" "$whole_manifest" "$work"/shard-{0,1,2,3}.jsonl
