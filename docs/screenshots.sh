#!/usr/bin/env bash
# Renders pages of the generated API reference to PNG files with headless
# Chromium (Debian package `chromium`), to look at them:
#
#   docs/screenshots.sh <html dir> <output dir> [PAGE[:SLICES] ...]
#
# Each page is cut into SLICES images of 1280 x 1600 pixels, one below the
# other (default 1): <output dir>/<page>-1.png, -2.png, ... Without pages:
# the first slice of the main page and of every class page.
#
#   docs/screenshots.sh out/test/docs/html out/test/docs/shots index.html:2 classCzoRectT.html:4
set -euo pipefail
html=$(cd "$1" && pwd)
out=$2
shift 2
mkdir -p "$out"
if [ $# -eq 0 ]; then
    set -- index.html $(cd "$html" && ls class*.html | grep -v -- '-members\.html$')
fi
width=1280
height=1600
flags=(--headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --hide-scrollbars)
# Chromium's sandbox does not run as root; only then is it turned off.
if [ "$(id -u)" -eq 0 ]; then
    flags+=(--no-sandbox)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for arg in "$@"; do
    page=${arg%%:*}
    slices=1
    [ "$arg" != "$page" ] && slices=${arg#*:}
    for ((i = 1; i <= slices; i++)); do
        # A headless screenshot shows the top of a page only; slice i shows
        # the page in a frame shifted up by the slices above it.
        offset=$(((i - 1) * height))
        cat >"$work/frame.html" <<EOF
<html><body style="margin:0;overflow:hidden"><iframe src="file://$html/$page"
style="border:0;position:absolute;left:0;top:-${offset}px;width:${width}px;height:$((offset + height))px"></iframe></body></html>
EOF
        png=$out/${page%.html}-$i.png
        chromium "${flags[@]}" --user-data-dir="$work/profile" --window-size=$width,$height \
            --screenshot="$png" "file://$work/frame.html" >/dev/null 2>&1
        echo "$png"
    done
done
