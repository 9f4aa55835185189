#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the window tests on a
# virtual X display). Exits non-zero when anything fails.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   everything under AddressSanitizer and UBSan, in build-asan/
case "${1:-}" in
  "") ZT_SANITIZE=0 ;;
  --sanitize) ZT_SANITIZE=1 ;;
  *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
esac
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export LANG=C.UTF-8 LC_ALL=C.UTF-8 GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
if [ "$ZT_SANITIZE" = 1 ]; then
  # Leaks of the font and window libraries, held until exit, are listed in lsan.supp.
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300
