#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those missing. Uses sudo when not run as root.
set -euo pipefail

# libqt5svg5-dev writes the logger's graph as an SVG picture. clang, its
# runtime (libFuzzer, sanitizers) and llvm-symbolizer build and run the fuzz
# targets (tools/fuzzer.sh). desktop-file-utils and appstream
# check the desktop entry and the metainfo, dpkg-dev (dpkg-shlibdeps) gives
# the Debian package its dependencies (cpack -G DEB).
paquets=(cmake g++ make qtbase5-dev qtbase5-dev-tools qttranslations5-l10n libqt5svg5-dev
         fonts-dejavu-core clang libclang-rt-14-dev llvm
         desktop-file-utils appstream dpkg-dev)

manquants=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "Paquets manquants (${manquants[*]}) et ni root ni sudo pour les installer." >&2
    exit 1
fi
echo "Installation de : ${manquants[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
