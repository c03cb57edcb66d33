#!/usr/bin/env bash
# Plays the first level in a real window with real X input: a private X server, the mouse pressed
# on the reticle (the scope opens), dragged onto a soldier's head and released (the shot), then the
# window closed as a person closes it. The run must report a kill and end through the quit path.
#
#   tests/app/xdotool_play.sh path/to/sniper
# Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb or no xdotool; scripts/install-deps installs them).
#
# Where the head is comes from the window's picture, as a person sees it (aim_by_sight.py: the
# skin-coloured head above the red uniform nearest the reticle), never from the game's state. The
# windowed loop runs on measured time and the scope sways, so a shot that kills nothing is tried
# again, a few times.
set -uo pipefail
here="$(cd "${0%/*}" && pwd)"
bin="${1:?usage: xdotool_play.sh path/to/sniper}"
width=1280
height=720
tries=4

for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "xdotool_play: SKIP: $tool is missing (scripts/install-deps installs it)"
    exit 77
  fi
done

out="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ -n "${XDOTOOL_PLAY_KEEP:-}" ]; then cp "$out/run.log" "$XDOTOOL_PLAY_KEEP"; fi
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "xdotool_play: FAIL: $*" >&2
  echo "--- the game's output (last lines) ---" >&2
  tail -n 40 "$out/run.log" >&2 2>/dev/null
  exit 1
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$out/display" ] && break
  sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$(head -n 1 "$out/display")"

kills() { grep -c '^\[events\] KillReportEventArgs' "$out/run.log" 2>/dev/null || true; }
wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds; false after the time
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.2
  done
}
area_ready() { grep -q '^\[events\] AreaReadyEventArgs' "$out/run.log"; }
killed_more_than() { [ "$(kills)" -gt "$1" ]; }

# The test preset's offscreen driver is for headless runs; this one is on the X server. The X path
# leaves system libraries' allocations to the process's end, so a leak check would only see those.
env -u SDL_VIDEODRIVER ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$bin" --start-level 1 --window "${width}x${height}" --seed 1 --data-dir "$out/data" \
  --trace procedures,events,pointer >"$out/run.log" 2>&1 &
game_pid=$!

window="$(timeout 60 xdotool search --sync --onlyvisible --name Sniper 2>/dev/null | head -n 1)"
[ -n "$window" ] || fail "no game window appeared"
wait_for 90 area_ready || fail "the level's first area did not get ready"
sleep 1

for try in $(seq 1 "$tries"); do
  before="$(kills)"
  aim=0
  python3 "$here/aim_by_sight.py" "$window" || aim=$?
  [ "$aim" -eq 1 ] && fail "aim_by_sight.py could not look at the window"
  if wait_for 8 killed_more_than "$before"; then
    echo "xdotool_play: try $try killed a soldier"
    break
  fi
  echo "xdotool_play: try $try killed nothing (aim status $aim)"
  sleep 2
done
sleep 3  # the kill camera plays out

python3 "$here/close_window.py" "$window" || fail "could not ask the window to close"
for _ in $(seq 1 300); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit after its window was closed"
status=0
wait "$game_pid" || status=$?
game_pid=""

[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q '^sniper: .* frames, .* ended in ' "$out/run.log" || fail "the run did not end through the quit path"
[ "$(kills)" -ge 1 ] || fail "no soldier was killed"
[ -s "$out/data/settings.json" ] || fail "the quit path saved no progress"
echo "xdotool_play: ok, $(kills) kill(s)"
