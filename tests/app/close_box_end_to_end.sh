#!/usr/bin/env bash
# The real program on a virtual X display with a window manager, on a demo
# station of masters alone: the close box (Alt+F4, which the window manager
# turns into the same request as its title bar's close button) of the login
# window, then of the main window after a login, each ends the program, and
# the next start opens the login window at once. Exit ends the last start.
#
#   close_box_end_to_end.sh PROGRAM STATION_TOOL
set -euo pipefail

program=${1:?usage: close_box_end_to_end.sh PROGRAM STATION_TOOL}
tool=${2:?usage: close_box_end_to_end.sh PROGRAM STATION_TOOL}

# Its own X server, whatever display the caller has.
if [ -z "${DESPATCHLY_E2E_DISPLAY:-}" ]; then
  exec env DESPATCHLY_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

scratch=$(mktemp -d "${TMPDIR:-/tmp}/despatchly-close.XXXXXX")
export VKM_DIR=$scratch/config DESPATCHLY_DATA_DIR=$scratch/data TEMP=$scratch/tmp HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$VKM_DIR" "$DESPATCHLY_DATA_DIR" "$TEMP" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pid=
wm=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  if [ -n "$wm" ] && kill -0 "$wm" 2>/dev/null; then kill "$wm"; fi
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
window_of() { xdotool search --onlyvisible --name "$1" | head -n 1; }
focus() {
  wait_for 15 "the window \"$1\"" window_shown "$1"
  xdotool windowactivate --sync "$(window_of "$1")"
}
keys() { xdotool key --delay 30 "$@"; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

login_window="^Login Information$"
main_window="Ver No"

# Starts the program; its first window must be the login, not the refusal
# of a second copy.
start() {
  "$program" >"$scratch/program.log" 2>&1 &
  pid=$!
  wait_for 15 "the login window" window_shown "$login_window"
  ! window_shown "^Kimbrelo$" || fail "the start was refused as a second copy"
}

# Waits for the program to end by itself, with status 0.
ended() {
  wait_for 15 "the program to end after $1" program_ended
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$tool" demo --masters-only --data-dir "$DESPATCHLY_DATA_DIR" >"$scratch/demo.log" ||
  fail "the demo station: $(cat "$scratch/demo.log")"

start
focus "$login_window"
keys alt+F4
ended "the login window's close box"

start
focus "$login_window"
xdotool type --delay 30 ADMIN
keys Return
xdotool type --delay 30 DEMO123
keys Return Return
wait_for 15 "the main window" window_shown "$main_window"
focus "$main_window"
keys alt+F4
ended "the main window's close box"

start
focus "$login_window"
keys alt+x
ended "Exit"
echo "The close box of the login window and of the main window ended the program; each next start opened the login."
