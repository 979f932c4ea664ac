#!/usr/bin/env bash
# Renders the desktop icon at the hicolor theme's usual sizes from the
# program's own icon source (assets-src/): the small sizes from the logo,
# drawn without graduations, the larger ones from the icon. The PNG files are
# committed; the build never needs this tool. Needs rsvg-convert (Debian
# package librsvg2-bin).
set -euo pipefail
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sources="$ici/../assets-src"
for taille in 16 22 24 32 48 64 128 256; do
    if [ "$taille" -le 32 ]; then source="$sources/logo.svg"; else source="$sources/icon.svg"; fi
    mkdir -p "$ici/icones/${taille}x${taille}"
    rsvg-convert -w "$taille" -h "$taille" "$source" -o "$ici/icones/${taille}x${taille}/ondivar.png"
done
