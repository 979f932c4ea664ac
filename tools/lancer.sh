#!/usr/bin/env bash
# Installs what is missing, builds, and starts the laboratory from the build
# tree: the repository's data/bibliotheque/ is its shipped library, the
# user's files and preferences go to the user's folders (see README).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
plateforme=non
for a in "$@"; do
    case "$a" in -platform|--platform) plateforme=oui ;; esac
done
if [ "$plateforme" = non ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Ondivar : aucun écran graphique disponible (DISPLAY n'est pas défini)." >&2
    exit 1
fi
"$racine/tools/installer-dependances.sh"
"$racine/tools/construire.sh" "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$racine"
exec "$racine/build/ondivar" "$@"
