#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo station on first start and
# starts the program on the embedded (SQLite) database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
"$root/scripts/build-program.sh" "$build"

export VKM_DIR=${VKM_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/despatchly}
export DESPATCHLY_DATA_DIR=${DESPATCHLY_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/despatchly}
if [ -x "$build/src/app/despatchly-station" ] && [ ! -e "$VKM_DIR/RSSERVER.ini" ]; then
  "$build/src/app/despatchly-station" demo
fi

program="$build/src/app/despatchly"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program on a virtual X display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
