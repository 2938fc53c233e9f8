#!/bin/sh
# Takes the library window's screenshots from an archive as a musician keeps
# one: weekly backups in dated folders under ~/Music, a gig, a studio
# session, a copy and a file that is no backup. The backups are made with
# the tests' SVD writer from data/demo.json and data/demo-changed.json.
# docs/screenshot-library.png: "pad" grouped by identical record, the first
# group opened to its backups; docs/screenshot-library-backups.png: the
# backup list sorted by date, newest first.
# Expects a build (svd-browser, svd-tool, make-svd-file) and Xvfb, import, xdotool.
set -eu
cd "$(dirname "$0")/.."
display=${SCREENSHOT_DISPLAY:-:97}
top=$(mktemp -d)
HOME=$top/home XDG_CONFIG_HOME=$top/config XDG_DATA_HOME=$top/data
export HOME XDG_CONFIG_HOME XDG_DATA_HOME
backups=$HOME/Music/Jupiter-80/Backups
backup() {  # DESCRIPTION PATH DATE
  mkdir -p "$(dirname "$2")"
  build/tests/support/make-svd-file "data/$1.json" "$2"
  touch -d "$3" "$2"
}
for day in 2024-01-07 2024-01-14 2024-02-04 2024-02-25 2024-03-17; do
  backup demo "$backups/$day/BACKUP.SVD" "$day 21:40"
done
for day in 2024-04-07 2024-05-05 2024-06-02; do
  backup demo-changed "$backups/$day/BACKUP.SVD" "$day 22:15"
done
backup demo-changed "$HOME/Music/Jupiter-80/Gigs/2024-05-18 Blue Note/BACKUP.SVD" "2024-05-18 17:05"
cp -p "$backups/2024-06-02/BACKUP.SVD" "$HOME/Music/Jupiter-80/Gigs/BACKUP copy.SVD"
backup duplicates "$HOME/Music/Jupiter-80/Studio/Session 2024-03-30.SVD" "2024-03-30 11:20"
printf 'set list\n' >"$HOME/Music/Jupiter-80/Gigs/setlist.svd"
build/src/svd-tool library add "$HOME/Music" >/dev/null

app=
Xvfb "$display" -screen 0 1240x840x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$top"' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb build/src/svd-browser &
app=$!
sleep 3
DISPLAY=$display xdotool key ctrl+shift+l
sleep 2
DISPLAY=$display xdotool key ctrl+f type --delay 50 "pad"
sleep 1.5
# Return goes to the results; the first group opened.
DISPLAY=$display xdotool key Return
sleep 0.5
DISPLAY=$display xdotool key Down Right
sleep 0.8
mkdir -p docs
DISPLAY=$display import -window root -crop 1180x780+0+0 docs/screenshot-library.png
# The backup list by date, newest first: two clicks on its heading.
DISPLAY=$display xdotool mousemove 560 65 click 1
sleep 0.8
DISPLAY=$display xdotool click 1
sleep 0.8
DISPLAY=$display import -window root -crop 1180x780+0+0 docs/screenshot-library-backups.png
echo "Wrote docs/screenshot-library.png and docs/screenshot-library-backups.png"
