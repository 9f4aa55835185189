#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the window tests on a
# virtual X display). Exits non-zero when anything fails.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export LANG=C.UTF-8 LC_ALL=C.UTF-8 GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300
