#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a zentavo Debian package on a fresh, minimal Debian 12 (debootstrap into a temporary
# folder, run as root with chroot), checks what a user meets, removes it and checks that nothing
# is left. Needs root and the Debian mirror; takes about two minutes. Run by hand:
#     tests/app/package_install_test.sh "$(flock /tmp/zentavo-build.lock scripts/package.sh)"
set -euo pipefail
deb=$(realpath "${1:?usage: package_install_test.sh PACKAGE.deb}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap
root=$(mktemp -d /tmp/zentavo-debian12.XXXXXX)
chmod 755 "$root" # the system's own users (apt's, man's) read it too
log="$root.log"
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$root" "$log"
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 || { cat "$log"; exit 1; }
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/zentavo.deb"
in_root() { chroot "$root" /usr/bin/env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 /bin/bash -c "$1"; }
# A step whose output matters only when it fails.
quietly() { in_root "$1" >"$log" 2>&1 || { cat "$log"; return 1; }; }

failures=0
check() { # check DESCRIPTION COMMAND: the command runs in the root and must succeed
    if in_root "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

echo "== the desktop's tools, then the package with the dependencies it names"
quietly "apt-get update -qq && apt-get install -y -qq --no-install-recommends man-db \
    desktop-file-utils shared-mime-info appstream bash-completion python3"
quietly "apt-get install -y -qq /tmp/zentavo.deb"

check "zentavo --version" 'zentavo --version | grep -q "^Zentavo Pro "'
check "the batch mode ends with 1 for a missing project" \
    'zentavo /s /tmp/missing.zvp 2>/dev/null; test $? -eq 1'
check "--version names the licence" 'zentavo --version | grep -q "GNU GPL version 3 or later"'
check "rules straight from the command line rename, and undo" \
    'mkdir /tmp/rules && cd /tmp/rules && touch IMG_1.JPG &&
     test "$(zentavo --rule=TO_LOWER --ext-rule=TO_LOWER IMG_1.JPG)" = "$(printf "IMG_1.JPG\timg_1.jpg")" &&
     zentavo --rule=TO_LOWER --ext-rule=TO_LOWER IMG_1.JPG --execute && test -f img_1.jpg &&
     zentavo --undo && test -f IMG_1.JPG'
check "the window starts (offscreen) and stays up" \
    'QT_QPA_PLATFORM=offscreen timeout 5 zentavo >/dev/null 2>&1; test $? -eq 124'
check "the desktop entry validates" \
    'test -z "$(desktop-file-validate /usr/share/applications/org.example.zentavo.desktop 2>&1)"'
check ".zvp files are a type of their own, opened by zentavo" \
    'grep -q "application/x-zentavo-project:\*\.zvp" /usr/share/mime/globs2 &&
     grep -q "^application/x-zentavo-project=.*org.example.zentavo.desktop" \
         /usr/share/applications/mimeinfo.cache'
check "man zentavo" 'man -w zentavo >/dev/null && MANWIDTH=80 man zentavo 2>&1 | grep -q "^EXIT STATUS"'
check "the software centre's catalogue knows the program by its metadata" \
    'appstreamcli validate --no-net /usr/share/metainfo/org.example.zentavo.metainfo.xml >/dev/null &&
     appstreamcli refresh-cache --force >/dev/null 2>&1;
     appstreamcli get org.example.zentavo | grep -q "^Summary: Rename, copy and move files"'
check "the file managers' actions run /usr/bin/zentavo" \
    'grep -qx "Exec=/usr/bin/zentavo %F" /usr/share/kio/servicemenus/org.example.zentavo.rename.desktop &&
     grep -qx "Exec=/usr/bin/zentavo %F" /usr/share/nemo/actions/zentavo-rename.nemo_action &&
     grep -q "<command>/usr/bin/zentavo %F</command>" /usr/share/zentavo/file-manager/thunar-uca.xml &&
     grep -qx "ZENTAVO = \"/usr/bin/zentavo\"" /usr/share/nautilus-python/extensions/zentavo_rename.py &&
     python3 -c "import ast, sys; ast.parse(open(sys.argv[1]).read())" \
         /usr/share/nautilus-python/extensions/zentavo_rename.py'
check "bash loads the completion; zsh and fish find theirs" \
    'source /usr/share/bash-completion/bash_completion && __load_completion zentavo &&
     complete -p zentavo | grep -q _zentavo && test -f /usr/share/zsh/vendor-completions/_zentavo &&
     test -f /usr/share/fish/vendor_completions.d/zentavo.fish'
check "the copyright file gives the GPL, version 3 or later" \
    'grep -q "^License: GPL-3+$" /usr/share/doc/zentavo/copyright'
check "the icon in the hicolor theme" 'test -f /usr/share/icons/hicolor/48x48/apps/zentavo.png'
check "the Ukrainian translation" 'test -f /usr/share/zentavo/translations/zentavo_uk.qm'
check "the rule presets that come with the program" \
    'for p in "Photos by date taken" "Music by track and title" "Tidy up names"; do
         test -f "/usr/share/zentavo/presets/$p.zvp" || exit 1; done'

echo "== removal"
quietly "dpkg -r zentavo"
check "nothing of the package is left" \
    'for f in /usr/bin/zentavo /usr/share/applications/org.example.zentavo.desktop /usr/share/zentavo \
         /usr/share/man/man1/zentavo.1.gz /usr/share/metainfo/org.example.zentavo.metainfo.xml \
         /usr/share/kio/servicemenus/org.example.zentavo.rename.desktop \
         /usr/share/nautilus-python/extensions/zentavo_rename.py \
         /usr/share/nemo/actions/zentavo-rename.nemo_action \
         /usr/share/bash-completion/completions/zentavo /usr/share/zsh/vendor-completions/_zentavo \
         /usr/share/fish/vendor_completions.d/zentavo.fish; do test ! -e "$f" || exit 1; done &&
     ! grep -q zentavo /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache'

if ((failures)); then
    echo "$failures checks failed"
    exit 1
fi
echo "the package installs, works and removes cleanly on a fresh Debian 12"
