# Sourced by the scripts run as SCRIPT BINARY [SWITCH...] once per mode
# (interrupt_loading.sh, resource_limits.sh): BIN the binary, SWITCHES
# the mode's switches, WORK a directory removed at the end.
set -u
BIN=$(realpath "$1")
shift
SWITCHES=("$@")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
