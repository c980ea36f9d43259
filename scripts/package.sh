#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of zentavo from the release configuration in build/release and
# prints its path: the program and its desktop files are built, then CPack packs what
# `cmake --install` puts under /usr, with the dependencies dpkg-shlibdeps computes.
# With --lintian, lintian's report of the package follows on standard error, and an error in it
# fails the script.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
"$root/scripts/release_build.sh" zentavo zentavo_desktop_data zentavo_translations \
    zentavo_package_docs
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >&2)
deb=$(ls "$build"/package/zentavo_*.deb)
echo "$deb"
if [[ "${1:-}" == --lintian ]]; then
    lintian --info --display-info "$deb" >&2
fi
