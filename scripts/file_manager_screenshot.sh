#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the file-manager action: the release build installed into a
# temporary prefix, Thunar on a virtual X display (Xvfb, openbox) showing a folder of photos with
# the program's custom action imported, all files selected and the context menu open, the
# pointer on "Rename with Zentavo Pro". Writes docs/screenshots/file-manager-action.png (or the
# file given). Thunar runs as the user nobody, since as root it shows a warning bar.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshots/file-manager-action.png}")

if [[ "${ZENTAVO_SHOT_STAGE:-}" != display ]]; then
    "$root/scripts/release_build.sh" zentavo zentavo_desktop_data zentavo_translations
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cmake --install "$root/build/release" --prefix "$work/prefix" >/dev/null
    mkdir -p "$work/config/Thunar" "$work/home/Photos"
    cp "$work/prefix/share/zentavo/file-manager/thunar-uca.xml" "$work/config/Thunar/uca.xml"
    for i in 1 2 3 4 5 6; do
        printf 'photo %s' "$i" >"$work/home/Photos/IMG_000$i.JPG"
    done
    chown -R nobody "$work/home" "$work/config"
    ZENTAVO_SHOT_STAGE=display ZENTAVO_SHOT_WORK="$work" \
        xvfb-run -a -s "-ac -screen 0 1024x560x24 -dpi 96" "${BASH_SOURCE[0]}" "$out"
    echo "$out"
    exit 0
fi

work=$ZENTAVO_SHOT_WORK
# Waits until the command succeeds, up to ten seconds.
await() {
    local i
    for i in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "gave up waiting for: $*" >&2
    return 1
}
openbox >/dev/null 2>&1 &
runuser -u nobody -- env HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_DIRS="$work/prefix/share:/usr/share" NO_AT_BRIDGE=1 DISPLAY="$DISPLAY" \
    thunar "$work/home/Photos" >/dev/null 2>&1 &
win=$(xdotool search --sync --onlyvisible --class Thunar | head -1)
xdotool windowsize --sync "$win" 760 430 windowmove --sync "$win" 20 20
xdotool windowactivate --sync "$win"
await xdotool search --onlyvisible --name '^Photos - Thunar$'
xdotool mousemove 600 400 click 1 key ctrl+a
await bash -c "xdotool getactivewindow | grep -qx $win"
xdotool mousemove 350 170 click 3
# The menu is a window of its own; the pointer then rests on the action.
await bash -c "test \$(xdotool search --onlyvisible --class Thunar | wc -l) -gt 1"
xdotool mousemove 420 367
sleep 0.5 # the highlight follows the pointer on the next redraw
import -window root -crop 800x480+0+0 +repage "$out"
