#!/usr/bin/env bash
# Builds the fuzz targets (build-fuzz: clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer, leak detection) and runs each one over its kept
# regression inputs, then over a copy of its seeds for a bounded number of
# inputs. Any crash, hang, leak, broken property or sanitizer report fails
# the run; the input that caused it is left in build-fuzz/trouvailles/.
# Installs nothing: tools/installer-dependances.sh does.
#
#   tools/fuzzer.sh                  every target, about half a minute each
#   tools/fuzzer.sh --duree 600      every target for 600 s (long runs by hand)
#   tools/fuzzer.sh simulation aide  only those targets
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
toutes=(fichiertexte preferences particule simulation aide priseenmain acquisitions)

# Inputs per target for about 20 to 40 s of this machine, the guard in case
# it is slower than measured.
declare -A essais=([fichiertexte]=100000 [preferences]=80000 [particule]=200000
                   [simulation]=15000 [aide]=35000 [priseenmain]=120000 [acquisitions]=60000)
garde=90

duree=""
cibles=()
while [ $# -gt 0 ]; do
    case "$1" in
        --duree) duree="${2:?--duree SECONDES}"; shift 2 ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        *) [ -n "${essais[$1]+x}" ] || { echo "Cible inconnue : $1 (${toutes[*]})" >&2; exit 2; }
           cibles+=("$1"); shift ;;
    esac
done
[ ${#cibles[@]} -gt 0 ] || cibles=("${toutes[@]}")

build="$racine/build-fuzz"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_COMPILER=clang++ -DONDIVAR_FUZZ=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target "${cibles[@]/#/fuzz_}"

# The readers' saves sync to disk: a folder in memory keeps that cheap. The
# targets' own temporary folders go there, and go with it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    temporaire="$(mktemp -d /dev/shm/ondivar-fuzz.XXXXXX)"
else
    mkdir -p "$build/tmp"
    temporaire="$(mktemp -d "$build/tmp/ondivar-fuzz.XXXXXX")"
fi
trap 'rm -rf "$temporaire"' EXIT
export TMPDIR="$temporaire"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$racine/tools/lsan.supp:print_suppressions=0"

journaux="$build/journaux"
trouvailles="$build/trouvailles"
mkdir -p "$journaux"
echecs=()

echouer() {
    local cible="$1" journal="$2"
    echo "   ÉCHEC, journal : $journal ; entrées : $trouvailles/$cible/"
    tail -n 40 "$journal" | sed 's/^/   | /'
    echecs+=("$cible")
}

for cible in "${cibles[@]}"; do
    echo "== fuzz_$cible"
    programme="$build/fuzz/fuzz_$cible"
    rm -rf "${trouvailles:?}/$cible" "$journaux/$cible".log "$journaux/$cible"-*.log
    mkdir -p "$trouvailles/$cible"
    options=(-max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             "-artifact_prefix=$trouvailles/$cible/" "-dict=$racine/fuzz/dict/$cible.dict")

    regressions=()
    if [ -d "$racine/fuzz/regressions/$cible" ]; then
        mapfile -t regressions < <(find "$racine/fuzz/regressions/$cible" -type f | sort)
    fi
    if [ ${#regressions[@]} -gt 0 ]; then
        journal="$journaux/$cible-regressions.log"
        if "$programme" "${options[@]}" "${regressions[@]}" >"$journal" 2>&1; then
            echo "   ${#regressions[@]} entrées de régression passées"
        else
            echouer "$cible" "$journal"
            continue
        fi
    fi

    corpus="$temporaire/corpus-$cible"
    cp -r "$racine/fuzz/corpus/$cible" "$corpus"
    if [ -n "$duree" ]; then
        limites=("-max_total_time=$duree")
    else
        limites=("-runs=${essais[$cible]}" "-max_total_time=$garde")
    fi
    journal="$journaux/$cible.log"
    if "$programme" "${options[@]}" "${limites[@]}" "$corpus" >"$journal" 2>&1; then
        statut=0
    else
        statut=$?
    fi
    grep -E '^#[0-9]+ +DONE|^Done' "$journal" | tail -n 2 | sed 's/^/   /' || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$journal" \
        | sed 's/^stat::/   /' || true
    crashs=$(find "$trouvailles/$cible" -type f | wc -l)
    echo "   plantages : $crashs"
    if [ "$statut" -ne 0 ] || [ "$crashs" -ne 0 ]; then
        echouer "$cible" "$journal"
    fi
done

if [ ${#echecs[@]} -gt 0 ]; then
    echo "Fuzzing : échec de ${echecs[*]}"
    exit 1
fi
echo "Fuzzing : ${#cibles[@]} cibles sans plantage"
