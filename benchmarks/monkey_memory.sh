#!/bin/sh
# The release game in a real window on a virtual screen, pressed and dragged at random all over for a
# while, its resident size read from outside every minute.
#
#     benchmarks/monkey_memory.sh [MINUTES] [DISPLAY_NUMBER] > curve.txt
#
# Needs Xvfb and xdotool. The game plays on a fresh data folder, which is removed at the end.
set -eu

minutes=${1:-60}
display=:${2:-83}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/benchmarks/real_window.sh"

start_game
sleep 5

window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

start=$(date +%s)
next=$start
echo "minute resident_MB"
while kill -0 "$pid" 2>/dev/null; do
    now=$(date +%s)
    if [ "$now" -ge "$next" ]; then
        echo "$(((now - start) / 60)) $(resident)"
        next=$((next + 60))
    fi
    [ $((now - start)) -ge $((minutes * 60)) ] && break
    # Mostly taps, sometimes a drag across the screen, as a restless player does.
    px=$((X + $(shuf -i 0-$((WIDTH - 1)) -n 1)))
    py=$((Y + $(shuf -i 0-$((HEIGHT - 1)) -n 1)))
    if [ "$(shuf -i 0-3 -n 1)" -eq 0 ]; then
        qx=$((X + $(shuf -i 0-$((WIDTH - 1)) -n 1)))
        qy=$((Y + $(shuf -i 0-$((HEIGHT - 1)) -n 1)))
        xdotool mousemove "$px" "$py" mousedown 1 sleep 0.1 mousemove "$(((px + qx) / 2))" "$(((py + qy) / 2))" \
            sleep 0.1 mousemove "$qx" "$qy" sleep 0.1 mouseup 1
    else
        xdotool mousemove "$px" "$py" click 1
    fi
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null || echo "the game ended early; its log: $(tail -n 5 "$data/log.txt")"
