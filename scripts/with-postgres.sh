#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL: a new cluster in a temporary
# folder, listening on 127.0.0.1 at a free port, removed afterwards. The
# command finds it in KESTRIX_TEST_POSTGRES_URL, its password in the file
# PGPASSFILE names (never on a command line). PostgreSQL refuses to run as
# root, so under root the cluster belongs to the "postgres" user.
set -euo pipefail
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ]; then
  echo "with-postgres: PostgreSQL is not installed (scripts/install-deps.sh)" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  if ! id postgres >/dev/null 2>&1; then
    echo "with-postgres: running as root needs the unprivileged user postgres" >&2
    exit 1
  fi
  as_owner=(runuser -u postgres --)
  owner=postgres
else
  as_owner=()
  owner=$(id -un)
fi

work=$(mktemp -d)
chmod 755 "$work"
port=
for _ in $(seq 50); do
  candidate=$((20000 + RANDOM % 40000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
done
[ -n "$port" ] || { echo "with-postgres: no free port" >&2; exit 1; }
password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')

install -d -m 700 -o "$owner" "$work/data"
install -m 600 -o "$owner" /dev/null "$work/pwfile"
printf '%s\n' "$password" >"$work/pwfile"
umask 077
printf '127.0.0.1:%s:*:kestrix:%s\n' "$port" "$password" >"$work/pgpass"
export PGPASSFILE="$work/pgpass"

stop() {
  "${as_owner[@]}" "$bindir/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT

"${as_owner[@]}" "$bindir/initdb" -D "$work/data" -U kestrix --pwfile="$work/pwfile" -A scram-sha-256 >"$work/initdb.log"
rm -f "$work/pwfile"
"${as_owner[@]}" "$bindir/pg_ctl" -D "$work/data" -l "$work/data/server.log" -w \
  -o "-h 127.0.0.1 -p $port -k $work/data" start >/dev/null
"$bindir/createdb" -h 127.0.0.1 -p "$port" -U kestrix kestrix
export KESTRIX_TEST_POSTGRES_URL="postgresql://kestrix@127.0.0.1:$port/kestrix"
echo "with-postgres: throwaway PostgreSQL on 127.0.0.1:$port" >&2
"$@"
