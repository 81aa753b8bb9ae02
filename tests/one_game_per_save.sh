#!/usr/bin/env bash
# One game per save, with real processes: while a game runs on a save, a second one (driven or
# in a window) says so and exits non-zero without touching the save; the first can restart;
# once the first is killed, as in a crash, the next one starts on what the first saved.
set -euo pipefail
game="$(realpath "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work/data/mirumoa"
cd "$work"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
save="$work/data/mirumoa/save.db"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The first game stays open between commands, driven through a pipe.
coproc FIRST { exec "$game" --drive --save "$save" 2>first.err; }
first_pid=$FIRST_PID
ask() {
  echo "$1" >&"${FIRST[1]}"
  local answer
  read -r -t 60 answer <&"${FIRST[0]}" || fail "the first game did not answer '$1'"
  [ "$answer" = "$2" ] || fail "the first game answered '$1' with '$answer', not '$2'"
}
ask "set-int Coin 500" "ok"
ask "frames 2" "ok"

# A second driven game: its first command is answered with an error, and it reads no further.
status=0
printf 'set-int Coin 80\nframes 2\nget Coin\n' |
  "$game" --drive --save "$work/data/mirumoa/./save.db" >second.out 2>second.err || status=$?
[ "$status" -ne 0 ] || fail "the second driven game exited with 0"
[ "$(wc -l <second.out)" -eq 1 ] || fail "the second driven game answered more than once: $(cat second.out)"
grep -q "^error the game is already open on " second.out || fail "second: $(cat second.out)"

# The same file under another name, a hard link in another folder, is the same save.
mkdir -p "$work/elsewhere"
ln "$save" "$work/elsewhere/hard.db"
status=0
printf 'get Coin\n' | "$game" --drive --save "$work/elsewhere/hard.db" >hard.out 2>hard.err || status=$?
[ "$status" -ne 0 ] || fail "a second game through a hard link exited with 0"
grep -q "^error the game is already open on " hard.out || fail "hard link: $(cat hard.out)"

# A second game in a window, on the player's default save: it says so and ends.
status=0
timeout 60 "$game" >window.out 2>window.err || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "the windowed game exited with $status"
grep -q "the game is already open on $save" window.err || fail "window: $(cat window.err)"

# The first game's progress is untouched, and it restarts on its own save.
ask "get Coin" "ok int 500"
ask "restart" "ok"
ask "get Coin" "ok int 500"
ask "set-int Coin 600" "ok"
ask "frames 2" "ok"

# A crash leaves no lock behind.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
answer="$(printf 'get Coin\n' | "$game" --drive --save "$save")" || fail "after the crash: $answer"
[ "$answer" = "ok int 600" ] || fail "after the crash the save holds: $answer"
echo "one game per save: ok"
