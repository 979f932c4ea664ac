#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a
# normal build, and in a build with AddressSanitizer, UndefinedBehaviorSanitizer
# and leak detection, where any report fails the run. A third build runs the
# engine's suites, where the tick's threads work, under ThreadSanitizer. A
# fourth fuzzes every reader of outside text for a bounded number of inputs.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/tools/installer-dependances.sh"
export QT_QPA_PLATFORM=offscreen

echo "== Construction normale"
"$racine/tools/construire.sh" "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$racine/build" && ctest --output-on-failure)

echo "== Construction avec sanitizers"
"$racine/tools/construire.sh" "$racine/build-asan" -DCMAKE_BUILD_TYPE=Debug -DONDIVAR_SANITIZE=ON
# Full stacks on allocation, so that the suppressions see the library that
# made a leaking allocation.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$racine/tools/lsan.supp:print_suppressions=0"
(cd "$racine/build-asan" && ctest --output-on-failure)

echo "== Construction avec ThreadSanitizer (suites du moteur)"
cmake -S "$racine" -B "$racine/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDIVAR_TSAN=ON >/dev/null
cmake --build "$racine/build-tsan" --parallel "$(nproc)" --target suites_fils
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$racine/tools/tsan.supp"
(cd "$racine/build-tsan" && ctest --output-on-failure -L fils)

echo "== Fuzzing des lecteurs de fichiers"
"$racine/tools/fuzzer.sh"
