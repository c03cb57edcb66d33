#!/usr/bin/env bash
# Drives the windowed game with real X input under Xvfb: the mouse presses, drags (aims) and
# releases (fires) as a finger would, then the run must report a kill.
#
# Not part of CTest: it waits for a playable first level. Run it by hand:
#   tests/app/xdotool_play.sh [path/to/sniper]
# Environment: SNIPER_EXPECT  text the run's output must contain (default "killed")
#              SNIPER_FRAMES  frames to run (default 1800)
# Needs xvfb-run and xdotool (both in the project's package list).
set -euo pipefail
cd "$(dirname "$0")/../.."
BIN="${1:-build/test/app/sniper}"
EXPECT="${SNIPER_EXPECT:-killed}"
FRAMES="${SNIPER_FRAMES:-1800}"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# Sanitizer builds: the X11 path leaves system libraries (D-Bus) to the process's end.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export BIN FRAMES OUT
status=0
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  "$BIN" --window 1280x720 --frames "$FRAMES" --data-dir "$OUT/data" --screenshot "$OUT/last.png" \
    --trace procedures >"$OUT/run.log" 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "Sniper" | head -n 1)
  sleep 4
  # Open the scope on the middle of the view, pan the aim, let go to fire.
  xdotool mousemove --window "$window" 640 360 mousedown 1
  for step in $(seq 1 20); do xdotool mousemove_relative -- 3 1; sleep 0.03; done
  xdotool mouseup 1
  wait "$pid"
' || status=$?
cat "$OUT/run.log"
if [ "$status" -ne 0 ]; then
  echo "xdotool_play: the run ended with status $status" >&2
  exit 1
fi
if grep -q -- "$EXPECT" "$OUT/run.log"; then
  echo "xdotool_play: ok ($EXPECT)"
else
  echo "xdotool_play: the run did not report '$EXPECT'" >&2
  exit 1
fi
