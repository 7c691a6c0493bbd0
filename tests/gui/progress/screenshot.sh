#!/bin/sh
# Keeps a picture of the whole screen in $1/progress-dialog.png once the
# rectangle $2 (WxH+X+Y) shows more than one colour, and writes that colour
# count to $1/progress-dialog.colours last, for the waiting test to read.
# Wine maps a new window before its first picture reaches the X server, so
# the screen is taken again until the dialog shows or the tries run out.
dir=$1
crop=$2
mkdir -p "$dir" || exit 1
colours=0
try=0
while [ $try -lt 40 ]; do
  # Other tests' windows come and go on the shared display; a window that
  # vanishes during the capture fails it, so try again.
  if ! xwd -root -display "$DISPLAY" 2>/dev/null | convert xwd:- "png:$dir/progress-dialog.png.part" 2>/dev/null; then
    try=$((try + 1))
    sleep 0.25
    continue
  fi
  colours=$(convert "$dir/progress-dialog.png.part" -crop "$crop" +repage -format %k info:) || colours=0
  [ "${colours:-0}" -ge 3 ] && break
  try=$((try + 1))
  sleep 0.25
done
[ -f "$dir/progress-dialog.png.part" ] && mv "$dir/progress-dialog.png.part" "$dir/progress-dialog.png"
echo "${colours:-0}" >"$dir/progress-dialog.colours.part"
mv "$dir/progress-dialog.colours.part" "$dir/progress-dialog.colours"
