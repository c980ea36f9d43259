#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of every page and dialog of the window, with a demo project, on a virtual X
# display (Xvfb), into docs/screenshots/ (or the folder given).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/docs/screenshots}
"$root/scripts/release_build.sh" zentavo_screenshot_tour
mkdir -p "$out"
# A neutral desktop: the widget style and fonts a plain session has.
export QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE || true
xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" \
    "$root/build/release/tests/ui/zentavo_screenshot_tour" "$out"
