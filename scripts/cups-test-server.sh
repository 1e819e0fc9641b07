# Sourced by test.sh: a throwaway CUPS print server under the build folder,
# reached only through its own Unix socket (no network listener), with three
# raw queues whose device writes each job's file into an output folder:
#   Despatchly-PDF       takes jobs
#   Despatchly-Stopped   takes jobs but holds them (the queue is stopped)
#   Despatchly-Refusing  refuses every job
# Exports CUPS_SERVER (read by libcups), DESPATCHLY_TEST_CUPS_QUEUE, _STOPPED,
# _REFUSING and _OUT (the output folder: one job-<id>.pdf per printed job).

cups_test_server_start() {
  CUPS_TEST_DIR=$1
  cups_test_server_stop 2>/dev/null || true
  rm -rf "$CUPS_TEST_DIR"
  mkdir -p "$CUPS_TEST_DIR"/{etc,bin/backend,bin/filter,data/mime,data/banners,spool,tmp,cache,state,log,out}
  local dir
  dir=$(cd "$CUPS_TEST_DIR" && pwd)
  CUPS_TEST_DIR=$dir

  # The output device: the job's file as it was sent, under the job's number.
  # Mode 0700: cupsd run as root runs it as root; run as a user, as that user.
  cat >"$dir/bin/backend/despatchly-pdf" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'file despatchly-pdf "Unknown" "Despatchly test output folder"'
  exit 0
fi
out=${DEVICE_URI#*:}
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$out/.job-$1.part" || exit 1
mv "$out/.job-$1.part" "$out/job-$1.pdf"
EOF
  chmod 0700 "$dir/bin/backend/despatchly-pdf"
  # cupsd run as root refuses programs in folders others may write to.
  chmod 0755 "$dir" "$dir/bin" "$dir/bin/backend" "$dir/bin/filter"

  # The server's helpers from the system; only the types of mime.types, with
  # no conversions, so every job reaches the device as it was sent.
  ln -s /usr/lib/cups/daemon "$dir/bin/daemon"
  cp /usr/share/cups/mime/mime.types "$dir/data/mime/"

  local user group
  if [ "$(id -u)" -eq 0 ]; then
    user=lp
    group=lp
  else
    user=$(id -un)
    group=$(id -gn)
  fi
  cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin $dir/bin
DataDir $dir/data
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User $user
Group $group
SystemGroup root
FileDevice No
EOF
  cat >"$dir/etc/cupsd.conf" <<EOF
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
DefaultAuthType None
DefaultShared No
MaxJobs 0
PreserveJobFiles No
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF

  export CUPS_SERVER=$dir/cups.sock
  export DESPATCHLY_TEST_CUPS_QUEUE=Despatchly-PDF
  export DESPATCHLY_TEST_CUPS_STOPPED=Despatchly-Stopped
  export DESPATCHLY_TEST_CUPS_REFUSING=Despatchly-Refusing
  export DESPATCHLY_TEST_CUPS_OUT=$dir/out
  # The output folder is written by the device, which runs as the server's user.
  if [ "$(id -u)" -eq 0 ]; then chown "$user:$group" "$dir/out"; fi

  # In the foreground of a background job, so its process number is known.
  /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  local i
  for i in $(seq 1 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  lpstat -r >/dev/null 2>&1 || { echo "The CUPS test server did not start" >&2; cat "$dir/log/error_log" >&2; return 1; }

  local queue
  for queue in "$DESPATCHLY_TEST_CUPS_QUEUE" "$DESPATCHLY_TEST_CUPS_STOPPED" "$DESPATCHLY_TEST_CUPS_REFUSING"; do
    lpadmin -p "$queue" -v "despatchly-pdf:$dir/out" -E -L "Test output folder" \
      || { echo "Cannot add the test queue $queue" >&2; return 1; }
  done
  cupsdisable "$DESPATCHLY_TEST_CUPS_STOPPED"
  cupsreject -r "Closed for the test" "$DESPATCHLY_TEST_CUPS_REFUSING"
  echo "CUPS test server on $CUPS_SERVER"
}

cups_test_server_stop() {
  [ -n "${CUPS_TEST_DIR:-}" ] && [ -f "$CUPS_TEST_DIR/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$CUPS_TEST_DIR/cupsd.pid")
  kill "$pid" 2>/dev/null || true
  local i
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$CUPS_TEST_DIR/cupsd.pid"
}
