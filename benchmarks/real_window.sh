# Sourced by the scripts that run the release game in a real window on a virtual screen, once they have
# set $root and $display. It makes a fresh data folder, $data. `start_game` opens a 720 x 1280 screen on
# $display (with further arguments for Xvfb, if given) and starts the game there on that folder; the game,
# the screen and the folder go when the script ends. `resident` reads the game's resident size in MB.

game=$root/build/release/velmora
data=$(mktemp -d)

start_game() {
    pid=""
    Xvfb "$display" -screen 0 720x1280x24 "$@" >/dev/null 2>&1 &
    server=$!
    trap 'kill "$pid" 2>/dev/null || true; kill "$server" 2>/dev/null || true; rm -rf "$data"' EXIT
    sleep 2
    export DISPLAY="$display" XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    "$game" >"$data/log.txt" 2>&1 &
    pid=$!
}

resident() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
