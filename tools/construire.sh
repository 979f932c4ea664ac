#!/usr/bin/env bash
# Configures and builds one build folder: construire.sh DOSSIER [cmake options...]
# The folder is configured on its first build and again whenever options are
# given, so that a new option reaches a folder configured before.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="$1"; shift
if [ ! -f "$dossier/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    cmake -S "$racine" -B "$dossier" "$@" >/dev/null
fi
cmake --build "$dossier" --parallel "$(nproc)"
