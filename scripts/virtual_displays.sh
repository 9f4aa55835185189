# Virtual X displays for the window tests, one per test that runs at a time, so that
# window tests run side by side without taking each other's input or pixels. Sourced.
#   start_virtual_displays N   starts N Xvfb servers (1,920 × 1,080) under one private
#                              authority file; exports DISPLAY (the first), XAUTHORITY
#                              and ZT_RESOURCE_SPEC, the ctest resource file naming them.
# The servers and their folder go when the sourcing shell exits. The tests are written
# for this locale and theme. Nothing here draws with OpenGL: GDK_GL=disable keeps GTK
# from loading the software GL driver into every test process (a third of its start).
export LANG=C.UTF-8 LC_ALL=C.UTF-8 GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 GDK_GL=disable

start_virtual_displays() {
  local count=$1 number=99 started=0
  ZT_DISPLAYS_DIR=$(mktemp -d)
  trap 'stop_virtual_displays' EXIT
  export XAUTHORITY="$ZT_DISPLAYS_DIR/auth"
  local cookie
  cookie=$(mcookie)
  local ids=() numbers=()
  while [ "$started" -lt "$count" ]; do
    number=$((number + 1))
    [ "$number" -gt 999 ] && { echo "No free X display number." >&2; return 1; }
    [ -e "/tmp/.X$number-lock" ] && continue
    xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie" 2>/dev/null
    local ready="$ZT_DISPLAYS_DIR/ready$number"
    Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -auth "$XAUTHORITY" -displayfd 3 \
      3>"$ready" >/dev/null 2>&1 &
    local pid=$!
    # The server writes its number once it takes clients; it ends at once when the
    # number is taken after all.
    while [ ! -s "$ready" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    [ -s "$ready" ] || continue
    echo "$pid" >>"$ZT_DISPLAYS_DIR/pids"
    ids+=("{\"id\": \"x$number\", \"slots\": 1}")  # ctest ids: lower case and digits
    numbers+=("$number")
    started=$((started + 1))
  done
  export DISPLAY=":${numbers[0]}"
  ZT_RESOURCE_SPEC="$ZT_DISPLAYS_DIR/displays.json"
  local list
  list=$(IFS=,; echo "${ids[*]}")
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [%s]}]}\n' "$list" >"$ZT_RESOURCE_SPEC"
  export ZT_RESOURCE_SPEC
}

stop_virtual_displays() {
  [ -n "${ZT_DISPLAYS_DIR:-}" ] || return 0
  [ -f "$ZT_DISPLAYS_DIR/pids" ] && xargs -r kill <"$ZT_DISPLAYS_DIR/pids" 2>/dev/null
  rm -rf "$ZT_DISPLAYS_DIR"
}
