# What the tests of the real program on a virtual X display share, sourced
# by each test once it has its arguments: its own X server (the test runs
# again under xvfb-run, whatever display the caller has), the station's
# folders in a scratch folder, the program's process (and any helper the test
# started) ended and the folder removed at the end, waits, windows and keys.

if [ -z "${DESPATCHLY_E2E_DISPLAY:-}" ]; then
  exec env DESPATCHLY_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
scratch=$(mktemp -d "${TMPDIR:-/tmp}/despatchly-e2e.XXXXXX")
export VKM_DIR=$scratch/config DESPATCHLY_DATA_DIR=$scratch/data TEMP=$scratch/tmp HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$VKM_DIR" "$DESPATCHLY_DATA_DIR" "$TEMP" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pid=
helpers=()
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$scratch/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$scratch/program.log" >&2
  fi
  exit 1
}

# Polls a condition (a command) for up to $1 seconds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "waited ${seconds}s for $what"
    sleep 0.1
  done
}

window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }
window_of() { xdotool search --onlyvisible --name "$1" | head -n 1; }

# Waits for a window and gives it the keyboard.
focus() {
  wait_for 15 "the window \"$1\"" window_shown "$1"
  xdotool windowfocus --sync "$(window_of "$1")"
}

# Waits for a window and makes it the window manager's active window, the
# one its own keys (Alt+F4) act on; needs a window manager.
activate() {
  wait_for 30 "the window \"$1\"" window_shown "$1"
  xdotool windowactivate --sync "$(window_of "$1")"
}

keys() { xdotool key --delay 30 "$@"; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Waits for the program to end by itself, with status 0 ($1 says after what).
wait_for_end() {
  wait_for 30 "the program to end after $1" program_ended
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}
