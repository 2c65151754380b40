#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the page folder DIR an app that works without a network: the web app manifest with its
# icons, and the service worker that keeps the folder's pages, programs and scripts, in a cache
# named after NAME and what the files hold, so that any change is a new version.
#   offline.sh DIR NAME
set -euo pipefail

dir=$1 name=$2
source "$(dirname "$0")/../../tools/lib.sh"
for size in 192 512; do
    rsvg-convert -w $size -h $size "$brindel_root/app/data/cz.brindel.Brindel.svg" -o "$dir/brindel-$size.png"
done
cp "$brindel_root/web/manifest.webmanifest" "$dir/"

cd "$dir"
shopt -s nullglob
files=()
for file in *.html *.js *.wasm *.png manifest.webmanifest; do
    [[ $file == service-worker.js ]] || files+=("$file")
done
version=$(cat "${files[@]}" | sha256sum | cut -c1-12)
# The folder's own address opens its index.
[[ -f index.html ]] && files=(./ "${files[@]}")
list=$(printf '"%s", ' "${files[@]}" | sed 's/, $//')
sed -e "s|@CACHE@|$name-$version|" -e "s|@FILES@|[$list]|" "$brindel_root/web/service-worker.js" \
    >service-worker.js
