#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with a small window manager (openbox), as a user's
# desktop would have it, and stops both afterwards. Usage: tools/with-display.sh COMMAND...
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}

# Xvfb picks a free display number itself and writes it to the descriptor.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1600x1000x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 20 -u "$displayfd" number || { cat "$runtime/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
wm=$!
# The window manager is ready when it owns the screen's selection.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

cleanup() { kill "$wm" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
status=0
"$@" || status=$?
exit $status
