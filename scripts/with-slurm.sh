#!/usr/bin/env bash
# Runs a command beside a one-node Slurm cluster on this machine: munge, slurmctld and slurmd
# listening on the loopback address only, with their key, configuration, state, spool and logs in a
# temporary folder. The command finds the cluster through SLURM_CONF (sbatch, squeue and the rest
# read it). Everything is stopped and the folder removed when the command ends, however it ends.
#   scripts/with-slurm.sh sbatch --wait --array=0-3 job.sh
# Exit code 77, with one line saying why, when Slurm cannot run here (not installed, not root).
set -euo pipefail
skip() {
  echo "with-slurm: skipped: $*" >&2
  exit 77
}
if [ $# -eq 0 ]; then
  echo "usage: scripts/with-slurm.sh COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
for tool in munged slurmctld slurmd sbatch; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] ||
    skip "$tool is not installed (scripts/setup.sh installs slurm-wlm and munge)"
done
# slurmd starts the jobs as their user, which needs root.
[ "$(id -u)" -eq 0 ] || skip "slurmd needs root to start jobs"
PATH="$PATH:/usr/sbin"

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-slurm.XXXXXX")"
chmod 755 "$work"
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Two free TCP ports on the loopback address, for the controller and the node.
read -r ctld_port node_port < <(python3 - <<'PY'
import socket
socks = [socket.socket() for _ in range(2)]
for s in socks:
    s.bind(("127.0.0.1", 0))
print(*[s.getsockname()[1] for s in socks])
PY
)

# munge: a fresh key, a socket in the folder.
mkdir -p "$work/munge" "$work/state" "$work/spool" "$work/log"
head -c 1024 /dev/urandom >"$work/munge/munge.key"
chmod 400 "$work/munge/munge.key"
chmod 700 "$work/munge"
munged --force --key-file="$work/munge/munge.key" --socket="$work/munge/socket" \
  --pid-file="$work/munge/munged.pid" --log-file="$work/log/munged.log" \
  --seed-file="$work/munge/seed" 2>"$work/log/munged.start" ||
  { cat "$work/log/munged.start" "$work/log/munged.log" >&2 2>/dev/null; skip "munged did not start"; }
for _ in $(seq 50); do [ -s "$work/munge/munged.pid" ] && break; sleep 0.1; done
pids+=("$(cat "$work/munge/munged.pid")")

host="$(hostname -s)"
cpus="$(nproc)"
memory="$(awk '/MemTotal/ { print int($2 / 1024 / 2) }' /proc/meminfo)"
cat >"$work/slurm.conf" <<CONF
ClusterName=quillstone-test
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$node_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/log/slurmctld.log
SlurmdLogFile=$work/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/backfill
MpiDefault=none
ReturnToService=2
JobCompType=jobcomp/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SlurmctldTimeout=30
SlurmdTimeout=30
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=batch Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work/slurm.conf"

slurmctld -D -i >"$work/log/slurmctld.out" 2>&1 &
pids+=("$!")
slurmd -D >"$work/log/slurmd.out" 2>&1 &
pids+=("$!")
# The node is up when the controller lists it as idle.
up=0
for _ in $(seq 150); do
  if sinfo -h -N -o '%T' 2>/dev/null | grep -q '^idle'; then up=1; break; fi
  sleep 0.2
done
if [ "$up" != 1 ]; then
  tail -n 20 "$work/log/slurmctld.log" "$work/log/slurmd.log" "$work/log/slurmctld.out" "$work/log/slurmd.out" >&2 2>/dev/null || true
  skip "the one-node cluster did not come up (logs above)"
fi

status=0
"$@" || status=$?
exit "$status"
