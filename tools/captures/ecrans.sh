#!/usr/bin/env bash
# Takes the README's screenshots (docs/*.png) from the running program, full
# screen on a virtual 1366 x 768 screen (Xvfb), as on most school laptops:
# the whole bench and the side panel. For the developers only (xvfb-run
# from the xvfb package); the build does not need it. The program runs in a
# temporary copy of data/, so that the repository's preferences and library
# stay untouched. Look at the pictures, then commit them.
# Usage: tools/captures/ecrans.sh [build folder]   (default: build-captures)
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
construction="${1:-$racine/build-captures}"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construction" --parallel 2 --target ondivar_ecrans

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
cp -r "$racine/data" "$travail/data"
# Not a first start (the tour would open over the window); the laboratory
# fitted to the screen, the protocol shown.
printf 'Thème Sombre : Non\nFond.R : 140\nFond.G : 140\nFond.B : 140\nAfficher FPS : Non\nPlein écran : Non\nDéjà lancé : Oui\nZoom : Ajusté\nProtocole : Oui' \
    > "$travail/data/preferences.txt"

cd "$travail"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1366x768x24" "$construction/tools/captures/ondivar_ecrans" "$racine/docs"
