#!/bin/bash
# The release game in a real window on a virtual screen, failing run after run on a busy late stage: each
# failed run takes its snapshot as the field is still being drawn. The resident size is read from outside
# on each run's end screen.
#
#     benchmarks/failed_runs_memory.sh [RUNS] [DISPLAY_NUMBER] > curve.txt
#
# Needs Xvfb, xdotool and Python. The game starts from a save on stage 16 with the tutorial
# seen; the script tells the screens apart by a pixel of each on the 576 x 1024 window that the game opens
# in the middle of a 720 x 1280 screen. The data folder is removed at the end.
set -eu

runs=${1:-16}
display=:${2:-84}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/benchmarks/real_window.sh"
mkdir -p "$data/Tornquill/Velmora" "$data/screen"
echo '{"initialTutorialSeen": true, "stageIndex": 15, "levelIndex": 1}' >"$data/Tornquill/Velmora/gameSave.dat"

# The virtual screen keeps its pixels in a file, read without a screenshot tool.
start_game -fbdir "$data/screen"
sleep 6

# The red, green and blue of the screen's pixel at (x, y), from the file's header and rows.
pixel() {
    python3 - "$data/screen/Xvfb_screen0" "$1" "$2" <<'END'
import struct, sys
with open(sys.argv[1], "rb") as screen:
    head = struct.unpack(">25I", screen.read(100))
    screen.seek(head[0] + head[19] * 12 + int(sys.argv[3]) * head[12] + int(sys.argv[2]) * head[11] // 8)
    blue, green, red = screen.read(3)
print(red, green, blue)
END
}
# Whether the pixel at (x, y) is near the colour r g b.
shows() {
    local red green blue
    read -r red green blue <<<"$(pixel "$1" "$2")"
    local dr=$((red - $3)) dg=$((green - $4)) db=$((blue - $5))
    [ $((dr * dr + dg * dg + db * db)) -lt 300 ]
}

start=$(date +%s)
failed=0
echo "seconds run resident_MB"
echo "0 0 $(resident)"
while [ "$failed" -lt "$runs" ] && kill -0 "$pid" 2>/dev/null; do
    [ $(($(date +%s) - start)) -gt $((runs * 150)) ] && break
    if shows 300 935 56 210 127; then  # the day's reward, once the clock has run on: claimed
        xdotool mousemove 365 935 click 1
        sleep 3
    elif shows 300 976 62 155 255; then  # and closed
        xdotool mousemove 360 976 click 1
        sleep 2
    elif shows 215 788 92 115 163; then  # the request for a rating: later
        xdotool mousemove 248 788 click 1
        sleep 2
    elif shows 290 815 85 97 140; then  # the offer to continue: no thanks
        xdotool mousemove 360 815 click 1
        sleep 2
    elif shows 290 828 255 197 61 && shows 290 690 56 210 127; then  # the failed run's screen
        failed=$((failed + 1))
        echo "$(($(date +%s) - start)) $failed $(resident)"
        xdotool mousemove 383 828 click 1
        sleep 2
    elif shows 300 1068 255 135 26; then  # a video's stand-in, should a press have opened one
        xdotool mousemove 360 1068 click 1
        sleep 2
    elif shows 350 967 255 197 61; then  # the start menu: play, and one drag to take off
        xdotool mousemove 350 967 click 1
        sleep 2
        xdotool mousemove 360 700 mousedown 1 sleep 0.3 mousemove 380 650 sleep 0.3 mouseup 1
        sleep 3
    else
        sleep 1
    fi
done
sleep 40
echo "$(($(date +%s) - start)) end $(resident)"
kill -0 "$pid" 2>/dev/null || echo "the game ended early; its log: $(tail -n 5 "$data/log.txt")"
