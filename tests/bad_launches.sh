#!/usr/bin/env bash
# Each launch that cannot work must end with one clear line and a failing exit code.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=$scratch
status=0

refused() {
  local words=$1 output
  shift
  if output=$(timeout 60 "$@" 2>&1) || [[ $output != *"$words"* || $output == *$'\n'* ]]; then
    printf 'Expected one line with "%s" from %s, got:\n%s\n' "$words" "$*" "$output"
    status=1
  fi
}

refused "--bogus" "$game" --bogus
refused "WIDTHxHEIGHT" "$game" --size huge
refused "cannot write to the data folder" "$game" --data-dir /dev/null/saves
refused "another copy" flock "$scratch/morvane.lock" "$game" --data-dir "$scratch"
cp "$game" "$scratch/alone"
refused "is missing" "$scratch/alone"
refused "cannot open a window" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"
exit $status
