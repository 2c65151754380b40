#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the built programs into SITE: the index page, a page per program, the programs, what
# makes the folder an app that works without a network, and what their licences ask to travel
# with them (the GPL, the project's source, where Qt's source
# is, the notices of Qt's bundled libraries, of the fonts and of Emscripten's runtime). The
# programs also come compressed beside themselves (.br with Brotli, .gz with gzip), for hosts
# that serve a file's compressed copy to a browser that accepts it.
#   site.sh BUILD-DIR QT-DIR SITE-DIR
set -euo pipefail

build=$1 qt=$2 site=$3
source "$(dirname "$0")/../../tools/lib.sh"
version=$(brindel_version)
rm -rf "$site" && mkdir -p "$site/licenses"

for program in Brindel_w Brindel_r; do
    cp "$build/app/$program.js" "$build/app/$program.wasm" "$site/"
    web/tools/program-page.sh "$program" "$site"
done
cp "$build/app/qtloader.js" "$site/"
sed "s/@VERSION@/$version/g" web/index.html >"$site/index.html"

pack_source "$site/brindel-$version-source.tar.gz"
cp /usr/share/common-licenses/GPL-3 "$site/COPYING.txt"
cp "$qt/DEBIAN_COPYRIGHT" "$site/licenses/qt6-base.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$site/licenses/fonts-liberation2.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/licenses/fonts-dejavu-core.txt"
cp /usr/share/doc/emscripten/copyright "$site/licenses/emscripten.txt"
qt_package=$(cat "$qt/DEBIAN_VERSION")
cat >"$site/licenses/index.html" <<HTML
<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Brindel $version: licences</title></head>
<body>
<h1>Brindel $version: licences</h1>
<p>Brindel is free software under the <a href="../COPYING.txt">GNU General Public License
version 3 or later</a>; its complete source is
<a href="../brindel-$version-source.tar.gz">brindel-$version-source.tar.gz</a>.</p>
<p>Each program contains Qt $qt_package (the qtbase module), linked in statically and used under
the GNU General Public License version 3; its source is Debian's source package qt6-base,
version $qt_package (<code>apt-get source qt6-base=$qt_package</code>), changed by
web/tools/qt-compositor.patch (its compositor redraws only what changed), and
web/tools/build-qt.sh in Brindel's source builds it as used here.
<a href="qt6-base.txt">Notices of Qt and the libraries bundled with it</a>.</p>
<p>The programs contain the Liberation Sans fonts (SIL Open Font License 1.1):
<a href="fonts-liberation2.txt">notice</a>; the DejaVu Sans font (the Bitstream Vera licence
and public domain changes): <a href="fonts-dejavu-core.txt">notice</a>; and Emscripten's
runtime libraries (musl, libc++ and others, under MIT-style and Apache-2.0 licences):
<a href="emscripten.txt">notices</a>.</p>
</body></html>
HTML

web/tools/offline.sh "$site" "brindel-$version"
web/tools/compress.sh "$site"/*.wasm "$site"/*.js
megabytes() { stat -c %s "$@" | paste -sd+ | sed 's|.*|scale=2; (&) / 1000000|' | bc; }
for program in Brindel_w Brindel_r; do
    echo "$program: $(megabytes "$site/$program.wasm") MB of WebAssembly; to download" \
        "$(megabytes "$site/$program".{wasm,js}.br) MB with Brotli," \
        "$(megabytes "$site/$program".{wasm,js}.gz) MB with gzip"
done
echo "The page is in $site"
