#!/usr/bin/env bash
# The real program on a virtual X display with a window manager, on a demo
# station of masters alone: the close box (the window manager's close
# request, or Alt+F4, which it turns into the same request) of the login
# window, then of the main window after a login, each ends the program, and
# the next start opens the login window at once. Exit ends the last start.
#
#   close_box_end_to_end.sh PROGRAM STATION_TOOL
set -euo pipefail

program=${1:?usage: close_box_end_to_end.sh PROGRAM STATION_TOOL}
tool=${2:?usage: close_box_end_to_end.sh PROGRAM STATION_TOOL}

source "$(dirname "$0")/real_window.sh"

login_window="^Login Information$"
main_window="Ver No"

# Starts the program: a copy still running would refuse it before the login.
start() {
  "$program" >"$scratch/program.log" 2>&1 &
  pid=$!
  wait_for 30 "the login window" window_shown "$login_window"
}

openbox >"$scratch/wm.log" 2>&1 &
helpers+=($!)
"$tool" demo --masters-only --data-dir "$DESPATCHLY_DATA_DIR" >"$scratch/demo.log" ||
  fail "the demo station: $(cat "$scratch/demo.log")"

# The login window's close box through the window manager's close request
# (what its title bar's button sends); the main window's through Alt+F4.
start
activate "$login_window"
wmctrl -c "Login Information"
wait_for_end "the login window's close box"

start
focus "$login_window"
xdotool type --delay 30 ADMIN
keys Return
xdotool type --delay 30 DEMO123
keys Return Return
wait_for 30 "the main window" window_shown "$main_window"
activate "$main_window"
keys alt+F4
wait_for_end "the main window's close box"

start
focus "$login_window"
keys alt+x
wait_for_end "Exit"
echo "The close box of the login window and of the main window ended the program; each next start opened the login."
