#!/usr/bin/env bash
# Windowed cost of hexpop under Xvfb (software OpenGL, as on a machine without a GPU): CPU
# seconds and peak memory over a stretch of idle play, of one shot a second and of idle play on
# a full board, and the time from start to the first picture. When the peer game is installed
# (Debian's frozen-bubble) it runs at the same time in its own Xvfb, at the same pixel count,
# and the table gives the ratio.
#
#   tools/perf/measure.sh [--seconds 20] [--game build/release/hexpop] [--data DIR] [--no-peer]
#                         [--renderer NAME] [--display N] [--starts N] [--sound] [--pair N]
#
# --renderer sets SDL_RENDER_DRIVER for hexpop (opengl, software, ...) to compare the two;
# --data gives an older build its own data folder, to measure before and after a change.
# --display N runs hexpop's X server as :N and the peer's as :N+1 (default 91).
# --starts N only times N starts of hexpop to its first frame, one after another, the first
# with an empty sprite cache and no preferences (a first launch; the runs keep theirs in the
# work folder, never the user's), the peer starting beside each (--no-peer: alone).
# --sound lets hexpop open the machine's sound device as a player's game does (by default it
# runs with SDL_AUDIODRIVER=dummy, silent).
# --pair N only runs level 1 idle and the full board at the same time, each in its own X server
# (:N and :N+1), N times, so that both see the same load; it prints each pair and the worst.
# Needs Xvfb, xdotool and xwd (Debian: xvfb, xdotool, x11-apps); python3 times the first
# frame to a few milliseconds (MEASURE_XWD=1 uses the older xwd loop, for comparison).
set -euo pipefail

here="$(cd "$(dirname "$0")/../.." && pwd)"
seconds=20
game="$here/build/release/hexpop"
peer=/usr/games/frozen-bubble
use_peer=1
renderer=""
data=""
display=91
starts=0
sound=0
pairs=0
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --game) game="$2"; shift 2 ;;
    --no-peer) use_peer=0; shift ;;
    --renderer) renderer="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --display) display="$2"; shift 2 ;;
    --starts) starts="$2"; shift 2 ;;
    --sound) sound=1; shift ;;
    --pair) pairs="$2"; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    *) echo "measure.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool xwd /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$game" ] || { echo "measure.sh: no game at $game (build the release preset)" >&2; exit 1; }
[ -x "$peer" ] || use_peer=0

work="$(mktemp -d /tmp/hexpop-perf.XXXXXX)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# Equal window pixel counts: 415 x 738 (portrait) against the peer's fixed 640 x 480.
game_w=415 game_h=738

# start_x DISPLAY W H: an Xvfb of that size, its pid in $xpid.
start_x() {
  while [ -e "/tmp/.X$1-lock" ]; do sleep 0.1; done  # the last run's server is still going
  Xvfb ":$1" -screen 0 "${2}x${3}x24" -nolisten tcp >"$work/x$1.log" 2>&1 &
  xpid=$!
  pids+=("$xpid")
  for _ in $(seq 100); do
    DISPLAY=":$1" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
  done
}

# cpu_of PID: user + system seconds the process has used so far.
cpu_of() {
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$1/stat"
}

# probe_start DISPLAY FILE: when python3 is there, a probe that looks at the screen every 2 ms
# from one process (first_pixel.py), connected before the game starts; it measures from the
# time written into FILE. Without it first_frame falls back on an xwd a look, 20-70 ms each.
probe_start() {
  probe_pid="" probe_out="$2.ff"
  : >"$2"
  { command -v python3 >/dev/null && [ -z "${MEASURE_XWD:-}" ]; } || return 0
  python3 "$here/tools/perf/first_pixel.py" ":$1" "$2" 20 >"$probe_out" 2>"$2.ready" &
  probe_pid=$!
  for _ in $(seq 400); do
    grep -q ready "$2.ready" 2>/dev/null && return 0
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.01
  done
  kill "$probe_pid" 2>/dev/null || true
  probe_pid=""
}

# first_frame DISPLAY START_NS: milliseconds from START_NS until something is drawn on the
# screen. A new window shows black until its first frame is presented, and a changed xwd of
# the black screen is not a picture yet: the first non-black pixel is.
first_frame() {
  if [ -n "${probe_pid:-}" ]; then
    # Called in $(...): the probe is not this subshell's child, so it is watched, not waited for.
    while kill -0 "$probe_pid" 2>/dev/null; do sleep 0.01; done
    local ff
    ff="$(cat "$probe_out" 2>/dev/null)"
    [ -n "$ff" ] && [ "$ff" != "-" ] && { echo "$ff"; return; }
  fi
  local pixels
  pixels="$(DISPLAY=":$1" xdotool getdisplaygeometry | awk '{ print $1 * $2 * 4 }')"
  for _ in $(seq 2000); do
    if [ "$(DISPLAY=":$1" xwd -root -silent 2>/dev/null | tail -c "$pixels" | tr -d '\000' | head -c 1 | wc -c)" = 1 ]; then
      echo $((($(date +%s%N) - $2) / 1000000))
      return
    fi
    sleep 0.005
  done
  echo "-"
}

# green_at DISPLAY WINDOW X Y: whether the window's pixel there is the green of a card's button.
green_at() {
  local px
  px="$(DISPLAY=":$1" xwd -id "$2" -silent 2>/dev/null |
    convert xwd:- -format "%[fx:int(255*p{$3,$4}.r)] %[fx:int(255*p{$3,$4}.g)] %[fx:int(255*p{$3,$4}.b)]" info: 2>/dev/null)" ||
    return 1
  read -r r g b <<<"$px"
  [ -n "$b" ] && [ "$g" -gt 150 ] && [ "$r" -lt 170 ] && [ "$b" -lt 130 ]
}

# past_cards DISPLAY: level 1 opens on two cards (how it works, how to play); press each one's
# green button as a player does, once it is up (at most a few seconds each).
past_cards() {
  local wid
  wid="$(DISPLAY=":$1" xdotool search --sync --onlyvisible --name hexpop | head -1)"
  local y
  for y in $((game_h * 669 / 1000)) $((game_h * 648 / 1000)); do
    for _ in $(seq 40); do
      green_at "$1" "$wid" $((game_w / 2)) "$y" && break
      sleep 0.1
    done
    sleep 0.3  # the card's opening move
    DISPLAY=":$1" xdotool mousemove --window "$wid" $((game_w / 2)) "$y" click 1 2>/dev/null || return 0
    sleep 0.5
  done
}

# play_game DISPLAY: one shot a second into the hexpop window, aiming left and right in turn.
play_game() {
  local wid
  wid="$(DISPLAY=":$1" xdotool search --sync --onlyvisible --name hexpop | head -1)"
  local side=-1 shots=0
  while sleep 1; do
    local x=$((game_w / 2 + side * 60)) y=$((game_h / 3))
    DISPLAY=":$1" xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 2>/dev/null || return 0
    sleep 0.1
    DISPLAY=":$1" xdotool mousemove --window "$wid" "$((x + side * 4))" "$y" mouseup 1 2>/dev/null || return 0
    side=$((-side))
    shots=$((shots + 1))
    # KEEP=1 keeps a picture of a shot in flight, to see that the shots really go.
    [ -n "${KEEP:-}" ] && [ "$shots" -le 3 ] && sleep 0.15 &&
      DISPLAY=":$1" xwd -id "$wid" -silent >"$work/shot-$shots.xwd" 2>/dev/null
  done
}

# play_peer DISPLAY: the same for the peer: a short turn, then the fire key, once a second.
play_peer() {
  local side=Left other=Right
  while sleep 1; do
    DISPLAY=":$1" xdotool keydown "$side" 2>/dev/null || return 0
    sleep 0.1
    DISPLAY=":$1" xdotool keyup "$side" keydown Up 2>/dev/null || return 0
    sleep 0.1
    DISPLAY=":$1" xdotool keyup Up 2>/dev/null || return 0
    local t=$side; side=$other; other=$t
  done
}

# run_one NAME DISPLAY PLAY(0|1) CARDS(0|1) COMMAND...: runs COMMAND for $seconds, first pressing
# past level 1's cards if CARDS; writes "cpu peak_mib first_frame_ms x_server_cpu" to $work/NAME.
run_one() {
  local name="$1" disp="$2" play="$3" cards="$4"
  shift 4
  local xw=$game_w xh=$game_h
  [ "$name" != "${name#peer}" ] && xw=640 xh=480
  # The game's window is fitted into 92 % of the screen: leave room so it opens at full size.
  local xpid
  start_x "$disp" $((xw * 110 / 100)) $((xh * 110 / 100))
  local start probe_pid probe_out
  probe_start "$disp" "$work/$name.t0"
  start="$(date +%s%N)"
  echo "$start" >"$work/$name.t0"
  DISPLAY=":$disp" /usr/bin/time -f "%U %S %M" -o "$work/$name.time" \
    timeout -s TERM "$seconds" "$@" >"$work/$name.log" 2>&1 &
  local tpid=$!
  local ff
  ff="$(first_frame "$disp" "$start")"
  if [ "$name" = "${name#peer}" ]; then
    # Exactly the pixel count asked for, whatever the game made of the screen's size.
    local wid
    wid="$(DISPLAY=":$disp" xdotool search --sync --onlyvisible --name hexpop | head -1)"
    DISPLAY=":$disp" xdotool windowsize "$wid" "$game_w" "$game_h" 2>/dev/null || true
    [ "$cards" = 1 ] && past_cards "$disp" || true
    [ -n "${KEEP:-}" ] && DISPLAY=":$disp" xwd -id "$wid" -silent >"$work/$name-start.xwd" 2>/dev/null  || true
  fi
  local player=""
  if [ "$play" = 1 ]; then
    if [ "$name" != "${name#peer}" ]; then play_peer "$disp" & else play_game "$disp" & fi
    player=$!
  fi
  wait "$tpid" || true
  [ -n "$player" ] && { kill "$player" 2>/dev/null || true; wait "$player" 2>/dev/null || true; }
  local xcpu
  xcpu="$(cpu_of "$xpid")"
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  while [ -e "/tmp/.X$disp-lock" ]; do sleep 0.1; done
  read -r user sys peak < <(tail -1 "$work/$name.time") || { echo "- - - -" >"$work/$name"; return; }
  awk -v u="$user" -v s="$sys" -v m="$peak" -v f="$ff" -v x="$xcpu" \
    'BEGIN { printf "%.2f %.0f %s %s\n", u + s, m / 1024, f, x }' >"$work/$name"
}

game_cmd() {
  local level="$1"
  local env=(env XDG_CACHE_HOME="${CACHE:-$work/cache}")
  [ "$sound" = 1 ] || env+=(SDL_AUDIODRIVER=dummy)
  [ -n "$renderer" ] && env+=(SDL_RENDER_DRIVER="$renderer")
  echo "${env[@]}" "$game" --level "$level" ${VERBOSE:+--verbose} --prefs "${PREFS:-$work/prefs-$RANDOM}" ${data:+--data "$data"}
}

# scenario KEY LEVEL PLAY: hexpop (and the peer, on its first level) side by side.
scenario() {
  local key="$1" level="$2" play="$3"
  # shellcheck disable=SC2046
  local cards=0
  [ "$level" = 1 ] && cards=1
  run_one "game-$key" "$display" "$play" "$cards" $(game_cmd "$level") &
  local a=$!
  local b=""
  if [ "$use_peer" = 1 ]; then
    run_one "peer-$key" $((display + 1)) "$play" 0 "$peer" --no-sound --no-fullscreen --level 1 --no-time-limit &
    b=$!
  fi
  wait "$a"
  [ -n "$b" ] && wait "$b"
  return 0
}

# --starts: start to first frame only, N times in turn, the peer (unless --no-peer) starting
# beside it each time in its own X server, as another game starting on the same machine.
if [ "$starts" -gt 0 ]; then
  beside=""
  [ "$use_peer" = 1 ] && beside=", the peer starting beside it"
  echo "hexpop: $game, start to first frame, ms$beside (load $(cut -d' ' -f1-3 /proc/loadavg))"
  for i in $(seq "$starts"); do
    if [ "$use_peer" = 1 ]; then
      start_x $((display + 1)) 640 480
      ppid_x=$xpid
    fi
    start_x "$display" $((game_w * 110 / 100)) $((game_h * 110 / 100))
    probe_start "$display" "$work/start-$i.t0"
    t0="$(date +%s%N)"
    echo "$t0" >"$work/start-$i.t0"
    # shellcheck disable=SC2046
    DISPLAY=":$display" timeout -s TERM 10 $(VERBOSE=1 PREFS="$work/prefs-starts" game_cmd 1) >"$work/start-$i.log" 2>&1 &
    gpid=$!
    peerpid=""
    if [ "$use_peer" = 1 ]; then
      DISPLAY=":$((display + 1))" timeout -s TERM 10 "$peer" --no-sound --no-fullscreen --level 1 \
        --no-time-limit >/dev/null 2>&1 &
      peerpid=$!
    fi
    ff="$(first_frame "$display" "$t0")"
    kill "$gpid" $peerpid 2>/dev/null || true
    wait "$gpid" $peerpid 2>/dev/null || true
    if [ -n "$peerpid" ]; then
      kill "$ppid_x" 2>/dev/null || true
      wait "$ppid_x" 2>/dev/null || true
      while [ -e "/tmp/.X$((display + 1))-lock" ]; do sleep 0.1; done
    fi
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    pids=()
    while [ -e "/tmp/.X$display-lock" ]; do sleep 0.1; done
    steps="$(grep -o "start: [a-z ]* after [0-9]*" "$work/start-$i.log" | sed "s/.* after //" | tr "\n" " ")"
    [ "$i" = 1 ] && echo "start 1 (first launch, empty cache): $ff${steps:+ (game: $steps)}" || echo "start $i: $ff${steps:+ (game: $steps)}"
  done
  exit 0
fi

# --pair: level 1 idle and the full board side by side, each with its own sprite cache (empty in
# the first pair, kept from there on), so that the machine's load falls on both alike.
if [ "$pairs" -gt 0 ]; then
  echo "hexpop: $game, level 1 idle and a full 770-ball board at the same time, $seconds s each, CPU seconds"
  echo "| pair | load | level 1 idle | full board | full over level 1 |"
  echo "|---|---|---|---|---|"
  worst=""
  for i in $(seq "$pairs"); do
    load="$(cut -d' ' -f1 /proc/loadavg)"
    # shellcheck disable=SC2046
    run_one "pair$i-idle" "$display" 0 1 $(CACHE="$work/cache-idle" game_cmd 1) &
    a=$!
    # shellcheck disable=SC2046
    run_one "pair$i-full" $((display + 1)) 0 0 $(CACHE="$work/cache-full" game_cmd "$here/tests/data/levels/full.txt") &
    b=$!
    wait "$a" "$b" || true
    idle="$(awk '{ print $1 }' "$work/pair$i-idle" 2>/dev/null || echo -)"
    full="$(awk '{ print $1 }' "$work/pair$i-full" 2>/dev/null || echo -)"
    extra="$(awk -v a="$full" -v b="$idle" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%+.0f %%", (a / b - 1) * 100; else print "-" }')"
    echo "| $i | $load | $idle | $full | $extra |"
    worst="$(awk -v w="$worst" -v e="${extra% %}" 'BEGIN { if (e == "-") print w; else if (w == "" || e + 0 > w + 0) printf "%+d", e; else print w }')"
  done
  echo "worst: ${worst:--} %"
  exit 0
fi

scenario idle 1 0
scenario play 1 1
scenario full "$here/tests/data/levels/full.txt" 0

field() { awk -v i="$2" '{ print $i }' "$work/$1" 2>/dev/null || echo "-"; }
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2fx", a / b; else print "-" }'
}
row() {
  local what="$1" a="$2" b="$3"
  if [ "$use_peer" = 1 ]; then
    printf "| %s | %s | %s | %s |\n" "$what" "$a" "$b" "$(ratio "$a" "$b")"
  else
    printf "| %s | %s |\n" "$what" "$a"
  fi
}

echo "hexpop: $game${renderer:+ (SDL_RENDER_DRIVER=$renderer)}, $seconds s a run, window ${game_w}x${game_h}"
renderer_line="$(grep -m1 -o 'with the [a-z0-9]* renderer[^o]*' "$work/game-idle.log" 2>/dev/null || true)"
[ -n "$renderer_line" ] && echo "hexpop drew $renderer_line"
if [ "$use_peer" = 1 ]; then
  echo "| $seconds s in level 1 | hexpop | peer | ratio |"
  echo "|---|---|---|---|"
else
  echo "| $seconds s in level 1 | hexpop |"
  echo "|---|---|"
fi
row "idle, CPU seconds" "$(field game-idle 1)" "$(field peer-idle 1)"
row "playing one shot a second, CPU seconds" "$(field game-play 1)" "$(field peer-play 1)"
row "idle with a full 770-ball board, CPU seconds" "$(field game-full 1)" "$(field peer-full 1)"
peak() { awk -v a="$(field "$1" 2)" -v b="$(field "$2" 2)" 'BEGIN { print (a + 0 > b + 0) ? a : b }'; }
row "peak memory, MiB" "$(peak game-idle game-play)" "$(peak peer-idle peer-play)"
row "start to first frame, ms (empty sprite cache)" "$(field game-idle 3)" "$(field peer-idle 3)"
row "start to first frame, ms (cache kept)" "$(field game-play 3)" "$(field peer-play 3)"
row "X server CPU seconds, idle" "$(field game-idle 4)" "$(field peer-idle 4)"
row "X server CPU seconds, playing" "$(field game-play 4)" "$(field peer-play 4)"
