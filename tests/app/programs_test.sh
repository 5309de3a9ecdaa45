#!/bin/sh
# The two programs as a user meets them: usage: programs_test.sh BUILD_DIRECTORY
set -eu
game=$1/nightfolio drive=$1/nightfolio-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() { echo "FAILED: $*"; exit 1; }
exits_with() { wanted=$1; shift; status=0; "$@" >"$data/out" 2>"$data/err" || status=$?; [ $status = "$wanted" ] || fail "$* gave $status"; }
says_one_line() { [ "$(grep -vc XDG_RUNTIME_DIR "$data/err")" = 1 ] || fail "not one line: $(cat "$data/err")"; }
await() { for _ in $(seq 200); do if "$@"; then return; fi; sleep 0.1; done; fail "waited in vain for $*"; }

for option in --nonsense "--screen big" "--screen 10x10"; do
    # shellcheck disable=SC2086
    exits_with 2 "$game" $option
    says_one_line
done
exits_with 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$data"
says_one_line

printf 'wait 1000 # the fade\nscene\nshot %s regions\ntap 1\n' "$data/menu.png" >"$data/script"
exits_with 2 "$drive" "$data/script"
grep -qx 'scene: scene.menu' "$data/out" && [ -s "$data/menu.png" ] && grep -q '^line 4' "$data/err" || fail "the script"

mkdir "$data/bare" "$data/bare/assets" && cp "$drive" "$data/bare"
echo 'wait 1000' >"$data/script"
exits_with 1 "$data/bare/nightfolio-drive" "$data/script"
grep -q '^missing: assets/' "$data/err" || fail "missing assets are not named"

# A real click on Play starts a game, and SIGTERM ends the process in good order.
"$game" --data-dir "$data" 2>"$data/console" &
process=$!
click_play() { xdotool mousemove --window "$(xdotool search --name Nightfolio)" 198 415 click 1; test -f "$data/documents/game.json"; }
await grep -q goto.scene.menu "$data/console"
await click_play
kill -TERM $process
wait $process || fail "the game ended with $?"
