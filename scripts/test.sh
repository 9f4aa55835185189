#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the window tests on virtual
# X displays), then prints the wall time of the build and of the suite. Exits
# non-zero when anything fails.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   everything under AddressSanitizer and UBSan, in build-asan/
case "${1:-}" in
  "") ZT_SANITIZE=0 ;;
  --sanitize) ZT_SANITIZE=1 ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ "$ZT_SANITIZE" = 1 ]; then
  # Leaks of the font and window libraries, held until exit, are listed in lsan.supp.
  # The sanitizer runtime then follows eatmydata's library, which wraps only the sync calls.
  export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
# The suite writes and removes tens of thousands of small files (its projects,
# compiles and saves): on a memory file system they cost no disk work. /dev/shm serves
# when it is one with room to spare (the suite keeps under 100 MB there at a time).
SUITE_TMP=""
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
   [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge 1048576 ]; then
  SUITE_TMP=$(mktemp -d /dev/shm/zt-suite-XXXXXX)
  # Other users pass through, as in /tmp: a mailbox test sends as another user.
  chmod 0711 "$SUITE_TMP"
  export TMPDIR="$SUITE_TMP"
fi
# Many tests wait on the programs they start, on timers and on the X servers: twice as
# many tests as cores keep the cores busy. Under the sanitizers every test is several
# times slower and waits a smaller share of its time, and the journey's steps, which
# read the screen between inputs, have less room: one test per core. Window tests run
# side by side, each on a virtual display of its own.
JOBS=$((2 * $(nproc)))
[ "$ZT_SANITIZE" = 1 ] && JOBS=$(nproc)
source "$ROOT/scripts/virtual_displays.sh"
start_virtual_displays "$JOBS"
trap 'stop_virtual_displays; [ -z "$SUITE_TMP" ] || rm -rf "$SUITE_TMP"' EXIT
SUITE_START=$(date +%s)
status=0
# The programs sync every file they write, which no test needs of the disk: under
# eatmydata the thousands of compiles and saves of the suite stop waiting for it.
eatmydata ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 300 \
  --resource-spec-file "$ZT_RESOURCE_SPEC" || status=$?
SUITE_SECONDS=$(($(date +%s) - SUITE_START))
# ctest counts batches of suites; the tests inside them are counted from the
# executables' lists.
tests=0
for exe in "$BUILD"/tests/test_*; do
  [ -f "$exe" ] && [ -x "$exe" ] && tests=$((tests + $("$exe" --gtest_list_tests | grep -c '^  ')))
done
echo "$tests tests in the suites above."
echo "Build: $(wall_time "$BUILD_SECONDS"), tests: $(wall_time "$SUITE_SECONDS")."
exit "$status"
