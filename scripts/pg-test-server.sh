# Sourced by test.sh: a throwaway PostgreSQL cluster under the build folder,
# listening on loopback only, with password authentication. The password is
# checked with md5, not SCRAM: the server only ever holds test data, and
# SCRAM's deliberately slow handshake would be paid by every connection of
# every test. Durability is off too (fsync, synchronous commit, full page
# writes): a crash loses nothing a test run needs.
# Exports DESPATCHLY_TEST_PG_HOST, _PORT, _USER and _PASSWORD for the tests.

pg_bin_dir() {
  local d
  d=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$d" ] || { echo "PostgreSQL server binaries not found" >&2; return 1; }
  echo "$d"
}

# Runs a command as the unprivileged owner of the cluster: PostgreSQL refuses
# to run as root.
pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

pg_test_server_start() {
  PG_TEST_DIR=$1
  local bin
  bin=$(pg_bin_dir)
  PG_TEST_BIN=$bin
  export DESPATCHLY_TEST_PG_HOST=127.0.0.1
  export DESPATCHLY_TEST_PG_PORT=${DESPATCHLY_TEST_PG_PORT:-55432}
  export DESPATCHLY_TEST_PG_USER=despatchly_test
  export DESPATCHLY_TEST_PG_PASSWORD=despatchly_test

  pg_test_server_stop 2>/dev/null || true
  rm -rf "$PG_TEST_DIR"
  mkdir -p "$PG_TEST_DIR"
  local pwfile="$PG_TEST_DIR/pwfile"
  echo "$DESPATCHLY_TEST_PG_PASSWORD" > "$pwfile"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres:postgres "$PG_TEST_DIR"
    # The cluster's owner must be able to reach the folder.
    local d=$PG_TEST_DIR
    while [ "$d" != "/" ]; do chmod o+x "$d" 2>/dev/null || true; d=$(dirname "$d"); done
  fi
  pg_as_owner "$bin/initdb" -D "$PG_TEST_DIR/data" -U "$DESPATCHLY_TEST_PG_USER" \
    --pwfile="$pwfile" --auth=md5 -E UTF8 --locale=C.UTF-8 >"$PG_TEST_DIR/initdb.log" 2>&1 \
    || { cat "$PG_TEST_DIR/initdb.log" >&2; return 1; }
  pg_as_owner "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $DESPATCHLY_TEST_PG_PORT -c unix_socket_directories='$PG_TEST_DIR' -c max_connections=200 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c password_encryption=md5" \
    start >/dev/null || { cat "$PG_TEST_DIR/server.log" >&2; return 1; }
  # initdb stored the password as SCRAM, and md5 authentication against a
  # SCRAM password still runs SCRAM: store it again under md5.
  PGPASSWORD=$DESPATCHLY_TEST_PG_PASSWORD "$bin/psql" -q -h 127.0.0.1 -p "$DESPATCHLY_TEST_PG_PORT" \
    -U "$DESPATCHLY_TEST_PG_USER" -d postgres -v ON_ERROR_STOP=1 \
    -c "ALTER ROLE $DESPATCHLY_TEST_PG_USER PASSWORD '$DESPATCHLY_TEST_PG_PASSWORD'" >/dev/null \
    || { echo "cannot set the test user's password" >&2; return 1; }
  echo "PostgreSQL test server on 127.0.0.1:$DESPATCHLY_TEST_PG_PORT"
}

pg_test_server_stop() {
  [ -n "${PG_TEST_DIR:-}" ] && [ -d "$PG_TEST_DIR/data" ] || return 0
  pg_as_owner "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
}
