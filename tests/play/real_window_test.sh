#!/usr/bin/env bash
# The real executable in a real window: it starts on a virtual display with a fresh data folder, takes
# mouse and key events from outside, and on SIGTERM writes its save and exits with 0.
#   real_window_test.sh PATH/TO/velmora
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'kill "$server" "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# The game refuses the offscreen driver that the other tests use.
unset SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/data"
# Under the sanitizers the window system's and the GL driver's libraries, unloaded at the exit, leave
# allocations that the leak checker cannot name; our own code is leak-checked by the tests without a window.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 800x1100x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$game" > "$work/game.log" 2>&1 &
pid=$!
window="$(timeout 60 xdotool search --sync --name '^Velmora$' | head -1)"
sleep 2
# A tap starts the tutorial's flight, a drag steers, Escape asks to quit and a second Escape declines.
xdotool mousemove --window "$window" 288 600 click 1
sleep 0.5
xdotool mousemove --window "$window" 288 700 mousedown 1
for step in $(seq 20); do xdotool mousemove --window "$window" $((288 + step * 6)) $((700 - step * 3)); sleep 0.03; done
xdotool mouseup 1
xdotool key --window "$window" Escape
sleep 0.5
xdotool key --window "$window" Escape
sleep 0.5
kill -0 "$pid" || { echo "the game ended before it was told to"; cat "$work/game.log"; exit 1; }

save="$XDG_DATA_HOME/Tornquill/Velmora/gameSave.dat"
before="$(stat -c %.9Y "$save" 2>/dev/null || echo none)"
sleep 1.1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then echo "exit status $status"; cat "$work/game.log"; exit 1; fi
[ -s "$save" ] || { echo "no save at $save"; cat "$work/game.log"; exit 1; }
[ "$(stat -c %.9Y "$save")" != "$before" ] || { echo "the save was not written at the quit"; exit 1; }
python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$save" || { echo "the save does not parse"; exit 1; }
if grep -i '^error' "$work/game.log"; then echo "errors in the log"; exit 1; fi
echo "started, took input, wrote its save on SIGTERM and exited with 0"
