#!/usr/bin/env bash
# The save's edges with real processes: a save in a folder that cannot be written is played and
# the run fails; a full disk at quit fails the run; a link to a file that is not a save is
# refused and left as it is; a save removed while the game runs is made again; a windowed start
# with no display says so and ends without touching the save.
set -euo pipefail
game="$(realpath "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the driver on a save with the commands given one per argument; its answers go to NAME.out.
drive() {
  local name="$1" save="$2"
  shift 2
  local status=0
  printf '%s\n' "$@" | "$game" --drive --save "$save" >"$name.out" 2>"$name.err" || status=$?
  echo "$status"
}
has() { grep -qF -- "$2" "$1" || fail "$1 lacks '$2': $(head -c 2000 "$1")"; }

# A folder the player may read but not write: the save is read, the player is told, and a run
# whose changes could not be kept fails. As root every folder is writable, so the game runs as an
# ordinary user there.
mkdir ro
[ "$(drive made ro/save.db 'set-int Coin 5' 'frames 2')" = 0 ] || fail "made: $(cat made.err)"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown -R nobody: ro
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 0555 ro
status=0
printf 'get Coin\nset-int Coin 6\nframes 2\nlog\n' |
  "${as_player[@]}" "$game" --drive --save "$work/ro/save.db" >ro.out 2>ro.err || status=$?
[ "$status" -ne 0 ] || fail "a run whose changes were lost exited with 0"
[ "$(head -n 1 ro.out)" = "ok int 5" ] || fail "the save in a read-only folder: $(cat ro.out)"
has ro.out "the player is told"
has ro.err "could not be saved"
chmod 0755 ro
[ "$(drive after-ro ro/save.db 'get Coin')" = 0 ] && has after-ro.out "ok int 5"

# A full disk at quit: the last changes do not reach the file, and the run says so.
[ "$(drive full full.db 'set-int Coin 1' 'frames 2')" = 0 ] || fail "full: $(cat full.err)"
big="$(head -c 300000 /dev/zero | tr '\0' x)"
status=0
(
  trap '' XFSZ
  ulimit -f 128
  printf 'set-text Big "%s"\nquit\n' "$big" | "$game" --drive --save "$work/full.db" >full2.out 2>full2.err
) || status=$?
[ "$status" -ne 0 ] || fail "a quit whose last changes were lost exited with 0"
has full2.err "could not be saved"

# A link to a file that is not a save: refused before anything is read, and left as it is.
printf 'the player notes\n' >notes.txt
chmod 0644 notes.txt
ln -s notes.txt link.db
status="$(drive link link.db 'get Coin')"
[ "$status" -ne 0 ] || fail "a link to a text file was used as the save"
has link.out "not a save of this game"
[ "$(cat notes.txt)" = "the player notes" ] || fail "the link's target was changed"
[ "$(stat -c %a notes.txt)" = 644 ] || fail "the link's target is now $(stat -c %a notes.txt)"
[ ! -e notes.txt.lock ] || fail "a lock was made beside the link's target"
# A link to a save of ours is the player's choice and is followed.
ln -s made-elsewhere.db good-link.db
[ "$(drive elsewhere made-elsewhere.db 'set-int Coin 9' 'frames 2')" = 0 ]
[ "$(drive good good-link.db 'get Coin')" = 0 ] && has good.out "ok int 9"

# The save removed while the game runs: the next write makes it again with the whole session.
coproc GAME { exec "$game" --drive --save "$work/gone.db" 2>gone.err; }
ask() {
  echo "$1" >&"${GAME[1]}"
  local answer
  read -r -t 60 answer <&"${GAME[0]}" || fail "the game did not answer '$1'"
  [ "$answer" = "$2" ] || fail "the game answered '$1' with '$answer', not '$2'"
}
ask "set-int TutorialEnd 1" "ok"
ask "set-int Coin 7" "ok"
ask 'set-text AdventerState "Wait"' "ok"
ask "frames 2" "ok"
rm -f gone.db gone.db-wal gone.db-shm
ask "set-int Coin 8" "ok"
ask "frames 2" "ok"
echo log >&"${GAME[1]}"
read -r -t 60 answer <&"${GAME[0]}" || fail "no log"
case "$answer" in *"was removed while the game ran"*) ;; *) fail "no log line: $answer" ;; esac
ask "quit" "ok"
wait "$GAME_PID" || fail "the game after the removal exited with $?"
[ "$(drive regone gone.db 'get Coin' 'get AdventerState')" = 0 ]
[ "$(cat regone.out)" = $'ok int 8\nok text "Wait"' ] || fail "the new save holds $(cat regone.out)"

# No display and no video driver chosen: the start says why and ends, the save untouched.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --save "$work/unseen.db" \
  >unseen.out 2>unseen.err || status=$?
[ "$status" = 1 ] || fail "a start with no display exited with $status"
has unseen.err "no display"
[ ! -e unseen.db ] && [ ! -e unseen.db.lock ] || fail "a start with no display touched the save"
echo "save edges: ok"
