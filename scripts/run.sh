#!/usr/bin/env bash
# Installs what is missing, builds, and starts the design program, optionally
# on a project: scripts/run.sh [project.sch]
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

PROGRAM="$BUILD/bin/Korvane"
if [ ! -x "$PROGRAM" ]; then
  echo "The design program Korvane is not part of this build yet: the libraries" >&2
  echo "and their tests are built (scripts/test.sh runs them), but there is no" >&2
  echo "program to start." >&2
  exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No display. To run the design program on a virtual one:" >&2
  echo "  xvfb-run -a $PROGRAM ${1:-}" >&2
  exit 2
fi
exec "$PROGRAM" "$@"
