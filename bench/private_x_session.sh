# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts that time programs on a private X server:
#   private_x_session WIDTHxHEIGHT
# starts Xvfb of that size and a private session bus in a private folder,
# exports what the programs need to use them, and ends both and removes the
# folder at exit, with any programs the script adds to `helpers`.
private_x_session() {
  work=$(mktemp -d)
  chmod 700 "$work"
  local fd display address
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  read -r -u "$fd" display
  dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile \
    --print-address="$fd" >/dev/null 2>&1 &
  bus=$!
  read -r -u "$fd" address
  helpers=
  trap 'kill $helpers $bus $xvfb 2>/dev/null; rm -rf "$work"' EXIT
  export DISPLAY=":$display" HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
  export DBUS_SESSION_BUS_ADDRESS=$address
}
