#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix with `cmake --install` and checks the tree a
# desktop and man find there: the program runs, the desktop entry and the software-centre
# metadata validate and point at what is installed, the file type and the icons are in their XDG
# places, man finds the page, the file managers' actions run the installed program and the shells
# find their completion.
set -euo pipefail
build=${1:?usage: install_tree_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for file in \
    bin/zentavo \
    libexec/zentavo/zentavo-window \
    share/applications/org.example.zentavo.desktop \
    share/metainfo/org.example.zentavo.metainfo.xml \
    share/mime/packages/zentavo.xml \
    share/icons/hicolor/scalable/apps/zentavo.svg \
    share/man/man1/zentavo.1.gz \
    share/zentavo/translations/zentavo_uk.qm \
    "share/zentavo/presets/Photos by date taken.zvp" \
    "share/zentavo/presets/Music by track and title.zvp" \
    "share/zentavo/presets/Tidy up names.zvp" \
    share/kio/servicemenus/org.example.zentavo.rename.desktop \
    share/nautilus-python/extensions/zentavo_rename.py \
    share/nemo/actions/zentavo-rename.nemo_action \
    share/zentavo/file-manager/thunar-uca.xml \
    share/bash-completion/completions/zentavo \
    share/zsh/vendor-completions/_zentavo \
    share/fish/vendor_completions.d/zentavo.fish; do
    [[ -f "$prefix/$file" ]] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/zentavo.png"
    # The PNG header holds the width and the height as 32-bit numbers at bytes 16 and 20.
    [[ -f "$png" ]] && [[ $(od -An -tu1 -j16 -N8 "$png" | tr -s ' ') == \
        " 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ]] ||
        fail "the ${size}x${size} icon is missing or of another size"
done

# The window finds its translations relative to itself: ../../share/zentavo/translations.
[[ -f "$prefix/libexec/zentavo/../../share/zentavo/translations/zentavo_uk.qm" ]] ||
    fail "the translations are not where the installed window looks"

# The installed program finds its presets relative to itself, with no preset of the user's.
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
touch "$work/My Photo.JPG"
printf '\xef\xbb\xbfobject TZentavoProject\r\n  Files = %s#13#10\r\nend\r\n' \
    "'$work/My Photo.JPG'" >"$work/job.zvp"
out=$(XDG_DATA_HOME="$work/data" "$prefix/bin/zentavo" "--preset=Tidy up names" --dry-run \
    "$work/job.zvp" 2>&1) || fail "the installed program cannot apply an installed preset: $out"
[[ "$out" == *"$work/My_Photo.jpg"* ]] || fail "the installed preset gave: $out"

version=$("$prefix/bin/zentavo" --version) || fail "the installed zentavo --version failed"
[[ "$version" == "Zentavo Pro "* ]] || fail "zentavo --version printed '$version'"

# zentavo hands the window over to the installed zentavo-window, in the same process.
window="$prefix/libexec/zentavo/zentavo-window"
mkdir -m 700 "$work/run"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" \
    XDG_STATE_HOME="$work/state" "$prefix/bin/zentavo" >/dev/null 2>&1 &
app=$!
for ((i = 0; i < 1000; i++)); do
    [[ "$(readlink "/proc/$app/exe" 2>/dev/null)" == "$window" ]] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.01
done
[[ "$(readlink "/proc/$app/exe" 2>/dev/null)" == "$window" ]] ||
    fail "zentavo did not hand the window over to $window"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

out=$(desktop-file-validate "$prefix/share/applications/org.example.zentavo.desktop" 2>&1) ||
    fail "desktop-file-validate: $out"
[[ -z "$out" ]] || fail "desktop-file-validate: $out"
grep -qx 'Icon=zentavo' "$prefix/share/applications/org.example.zentavo.desktop" || fail "no Icon=zentavo"

# A software centre finds the program by its metadata, which names the installed desktop entry.
metainfo="$prefix/share/metainfo/org.example.zentavo.metainfo.xml"
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q '<launchable type="desktop-id">org.example.zentavo.desktop</launchable>' "$metainfo" ||
    fail "the metadata names another desktop entry"

# The file managers' actions name the program of this prefix.
out=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/file_manager_actions_check.py" "$prefix" 2>&1) ||
    fail "the file managers' actions: $out"

# bash-completion loads the completion of a command from its name, on first use.
out=$(XDG_DATA_DIRS="$prefix/share" bash -c 'source /usr/share/bash-completion/bash_completion &&
    __load_completion zentavo && complete -p zentavo' 2>&1)
[[ "$out" == "complete -F _zentavo zentavo" ]] || fail "bash does not load the completion: $out"

out=$(update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database: $out"
grep -q '^application/x-zentavo-project:\*\.zvp$' "$prefix/share/mime/globs" ||
    fail "the MIME database of the prefix has no *.zvp glob"

page=$(MANPATH="$prefix/share/man" man -w zentavo 2>&1) || fail "man -w zentavo: $page"
[[ "$page" == "$prefix/share/man/man1/zentavo.1.gz" ]] || fail "man finds '$page'"
out=$(MANPATH="$prefix/share/man" MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings zentavo 2>&1 >/dev/null) ||
    fail "man zentavo: $out"
[[ -z "$out" ]] || fail "man --warnings zentavo: $out"

if ((failures)); then
    echo "$failures checks of the installed tree failed" >&2
    exit 1
fi
echo "the installed tree under a temporary prefix is complete"
