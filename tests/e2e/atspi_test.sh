#!/usr/bin/env bash
# The real Tarvik as assistive tools see it over AT-SPI, in a session of its own, with the
# accessibility bridge on as a screen reader turns it on: atspi_check.py asks what they ask.
#   atspi_test.sh TARVIK
source "$(dirname "$0")/session.sh"
own_pid_namespace "$0" "$@"
tarvik=$1
source "$(dirname "$0")/harness.sh"

for tool in xdotool /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "atspi: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

start_session
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 spawn app_pid "$tarvik"
# The system's Python, which has the GObject bindings of libatspi.
/usr/bin/python3 "$(dirname "$0")/atspi_check.py"
