#!/usr/bin/env bash
# Configures (once) and builds one build folder: construire.sh DOSSIER [cmake options...]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="$1"; shift
if [ ! -f "$dossier/CMakeCache.txt" ]; then
    cmake -S "$racine" -B "$dossier" "$@" >/dev/null
fi
cmake --build "$dossier" --parallel "$(nproc)"
