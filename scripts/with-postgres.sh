#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL server: a new cluster in a temporary folder, owned
# by an unprivileged user (the server refuses to run as root), listening only on a Unix socket in
# that folder, with a random password. The command finds the server through two variables:
#   QS_TEST_POSTGRES  the database URL (no password in it)
#   PGPASSWORD        the password, where the PostgreSQL client library looks for it
# The server is stopped and the folder removed when the command ends, however it ends.
#   scripts/with-postgres.sh build/test/tests/test_data_sources
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ]; then
  echo "with-postgres: PostgreSQL 15 is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ $# -eq 0 ]; then
  echo "usage: scripts/with-postgres.sh COMMAND [ARGUMENTS...]" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/qs-pg.XXXXXX")"
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres # the system user that Debian's postgresql package creates
  chown "$owner:" "$work"
  as_owner() { runuser -u "$owner" -- "$@"; }
else
  as_owner() { "$@"; }
fi

stop() {
  as_owner "$bin/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

password="$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
(umask 077 && printf '%s\n' "$password" >"$work/password")
[ "$(id -u)" -eq 0 ] && chown "$owner:" "$work/password"
as_owner "$bin/initdb" -D "$work/data" -U quillstone --pwfile="$work/password" --auth=scram-sha-256 \
  -E UTF8 --locale=C.UTF-8 >"$work/initdb.log" 2>&1 || { cat "$work/initdb.log" >&2; exit 1; }
rm -f "$work/password"
if ! as_owner "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 \
  -o "-c listen_addresses='' -c unix_socket_directories='$work' -c port=5432 -c fsync=off" start >/dev/null; then
  cat "$work/server.log" >&2
  exit 1
fi
PGPASSWORD="$password" "$bin/createdb" -h "$work" -p 5432 -U quillstone quillstone

export PGPASSWORD="$password"
export QS_TEST_POSTGRES="postgresql://quillstone@/quillstone?host=$work"
status=0
"$@" || status=$?
exit "$status"
