#!/usr/bin/env bash
# Regenerates the README's screenshots: builds as scripts/test.sh does, runs the
# journeys of a first design and of a shaped front piece through the real programs
# on a virtual X display (tests/journey), and copies the screenshots they took of
# the design, the compile result, the knitting simulation, the build-up, the
# shaping form and the expanded front piece into docs/images/.
# Exits non-zero when the journey fails; the screenshots it did take are copied.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export LANG=C.UTF-8 LC_ALL=C.UTF-8 GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
rm -rf "$BUILD/journey"
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD/tests/test_journey" --gtest_filter='Journey.*' || status=$?

mkdir -p "$ROOT/docs/images"
for shot in 01-design 02-compile 03-simulation 04-build-up 08-shaping 09-shaped-front; do
  if [ -f "$BUILD/journey/$shot.png" ]; then
    cp "$BUILD/journey/$shot.png" "$ROOT/docs/images/${shot#??-}.png"
  else
    echo "the journey took no screenshot $shot" >&2
    status=1
  fi
done
exit "$status"
