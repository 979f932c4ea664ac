#!/usr/bin/env bash
# Renders every SVG of assets-src/ to the PNG of the same base name in
# data/assets/, at the pixel sizes the program expects.  The PNG files are
# committed: the program never needs this tool at run time.
# Needs rsvg-convert (Debian package librsvg2-bin) and the DejaVu fonts
# (Debian package fonts-dejavu-core); both are installed when missing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../data/assets"

apt_install() {
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@"
}

if ! command -v rsvg-convert >/dev/null 2>&1; then
    apt_install librsvg2-bin
fi
if command -v fc-list >/dev/null 2>&1 && ! fc-list | grep -q 'DejaVu Sans'; then
    apt_install fonts-dejavu-core
fi

# name -> width x height in pixels.
declare -A sizes=(
    [becher100]=642x738
    [becher200]=642x738
    [becher400]=642x738
    [burette25]=132x2310
    [burette50]=132x2310
    [icon]=256x256
    [logo]=96x96
    [qt]=128x128
    [splash]=600x360
    [chronometre]=810x270
    [thermometre]=360x1110
    [phmetre]=1170x990
    [conductimetreS]=990x960
    [conductimetreM]=990x960
    [conductimetreU]=990x960
    [colorimetreA]=900x510
    [colorimetreT]=900x510
    [ordinateur]=1920x1404
)

mkdir -p "$out"
status=0
for svg in "$here"/*.svg; do
    name="$(basename "$svg" .svg)"
    [ "$name" = "verification" ] && continue
    size="${sizes[$name]:-}"
    if [ -z "$size" ]; then
        echo "render.sh: no size known for $name.svg, skipped" >&2
        status=1
        continue
    fi
    w="${size%x*}"
    h="${size#*x}"
    rsvg-convert -w "$w" -h "$h" -f png -o "$out/$name.png" "$svg"
    echo "$name.png ${w}x${h}"
done
exit $status
