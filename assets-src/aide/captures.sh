#!/usr/bin/env bash
# Takes the pictures of the user manual (data/assets/aide/*.png) from the
# running program, without any display (the toolkit's offscreen platform).
# The program runs in a temporary copy of data/, so that the repository's
# preferences and library stay untouched. Run it again after a change of the
# windows, then look at the pictures and commit them.
# Usage: assets-src/aide/captures.sh [build folder]   (default: build-captures)
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
construction="${1:-$racine/build-captures}"

"$racine/tools/installer-dependances.sh"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construction" --parallel 2 --target ondivar_captures

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
cp -r "$racine/data" "$travail/data"
# Not a first start: the tour would open over the window.
printf 'Thème Sombre : Non\nFond.R : 140\nFond.G : 140\nFond.B : 140\nAfficher FPS : Non\nPlein écran : Non\nDéjà lancé : Oui' \
    > "$travail/data/preferences.txt"

cd "$travail"
QT_QPA_PLATFORM=offscreen "$construction/tools/captures/ondivar_captures" "$racine/data/assets/aide" "$racine/docs"
