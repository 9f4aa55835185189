#!/usr/bin/env bash
# Installs what is missing, builds, and starts the design program, optionally
# on a project: scripts/run.sh [project.sch]
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

PROGRAM="$BUILD/bin/Korvane"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display. To run the design program on a virtual one:" >&2
  echo "  xvfb-run -a -s \"-screen 0 1920x1080x24\" $PROGRAM ${1:-}" >&2
  exit 2
fi
exec "$PROGRAM" "$@"
