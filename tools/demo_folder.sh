#!/usr/bin/env bash
# Makes a fresh copy of sample/ in the folder given (created when missing) and points
# the copy's qzd.ini at it: line 1, the campaign folder, stays as the sample ships it
# (relative to the main folder, so it names the copy's campaign), and line 2 becomes the
# copy's pilot log, relative to the main folder too, as Files > Pilot keeps it, so the
# first press of Generate Mission writes a mission. Prints the folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:?usage: demo_folder.sh FOLDER}
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
cp -R "$root/sample/." "$demo/"
{
  head -n 1 "$demo/qzd.ini"
  printf 'PilotLog\\Briggs.LOG\r\n'
  tail -n +3 "$demo/qzd.ini"
} > "$demo/qzd.ini.new"
mv "$demo/qzd.ini.new" "$demo/qzd.ini"
echo "$demo"
