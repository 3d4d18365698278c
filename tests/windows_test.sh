#!/usr/bin/env bash
# The Windows build under Wine, on an X server of its own, in prefixes of this run's own whose
# servers end with the run however it ends:
#   - the core's tests and the probe tables through the Windows probe, then that probe against
#     this machine's on 200,000 random lines;
#   - the real Tarvik.exe driven by tests/windows/program_test at 96 pixels per inch, and again
#     at 192 (200 %) in a second prefix; its layout, pictures and message box at 120, 144 and
#     168 (125, 150, 175 %) in prefixes of their own; its texts in the colours of a dark
#     contrast theme in another;
#   - the installer, silently: the files, the Start-menu shortcut, the Add/Remove Programs
#     entry, the program started from its shortcut; then the silent uninstall.
#   windows_test.sh WINDOWS_BUILD HOST_BUILD
set -u
build=$(cd "$1" && pwd) host=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e/harness.sh"

export WINEDEBUG=-all DBUS_SESSION_BUS_ADDRESS=disabled:
export WINEDLLOVERRIDES="winedbg.exe=d;winemenubuilder.exe=d;mscoree=d;mshtml=d"
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
end_wine() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  $wineserver -k 2>/dev/null
  $wineserver -w 2>/dev/null
}
trap 'end_wine; harness_cleanup' EXIT

# A fresh prefix at the given pixels per inch, with "dark" the system colours of a dark
# contrast theme (white on black, visual styles off), its server kept for the whole of its
# use: a program that starts while the server of the one before is ending would fail at once.
# The server that made the prefix ends first, as it keeps the colours it read. Windows are
# unmanaged (exact places and sizes, and no wait when one closes), and Wine's own fonts are
# where it looks for fonts.
use_prefix() {
  end_wine
  export WINEPREFIX="$harness_dir/prefix-$1${2:+-$2}"
  $wine wineboot --init </dev/null >/dev/null 2>&1 || { echo "FAIL: Wine did not make its prefix"; exit 1; }
  reg_add 'HKCU\Software\Wine\X11 Driver' Managed N
  reg_add 'HKCU\Control Panel\Desktop' LogPixels "$1" REG_DWORD
  if [ "${2:-}" = dark ]; then
    reg_add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' ThemeActive 0
    for colour in Window WindowText ButtonFace ButtonText; do
      reg_add 'HKCU\Control Panel\Colors' $colour "$([[ $colour == *Text ]] && echo 255 255 255 || echo 0 0 0)"
    done
  fi
  end_wine
  $wineserver -p
  # The prefix's services, started here, so that no test's output stays open in them.
  $wine wineboot </dev/null >/dev/null 2>&1
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
reg_add() { $wine reg add "$1" /v "$2" /d "$3" /t "${4:-REG_SZ}" /f </dev/null >/dev/null 2>&1; }

# Room for the window at 200 %.
start_xvfb 1920x1200x24
use_prefix 96
ctest --test-dir "$build" --output-on-failure || exit 1
"$here/probe_agree.sh" "$host/probe-lines" 200000 20261216 "$host/tarvik-probe" -- \
  "$here/wine_run.sh" "$build/tarvik-probe.exe" || exit 1

# The installer and the installed program.
"$here/wine_run.sh" "$build/Tarvik-"*"-setup.exe" /S </dev/null || { echo "FAIL: the silent install"; exit 1; }
installed="$WINEPREFIX/drive_c/Program Files/Tarvik"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvik.lnk"
check "installed program" yes "$([ -f "$installed/Tarvik.exe" ] && cmp -s "$installed/Tarvik.exe" "$build/app/Tarvik.exe" && echo yes)"
check "uninstaller" yes "$([ -f "$installed/Uninstall.exe" ] && echo yes)"
check "Start-menu shortcut" yes "$([ -f "$shortcut" ] && echo yes)"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvik'
entry=$($wine reg query "$key" </dev/null 2>/dev/null | tr -d '\r')
for value in "DisplayName    REG_SZ    Tarvik" "DisplayVersion    REG_SZ    0.1.0" \
  "Publisher    REG_SZ    The Tarvik developers" "DisplayIcon    REG_SZ    C:\\Program Files\\Tarvik\\Tarvik.exe,0" \
  'QuietUninstallString    REG_SZ    "C:\Program Files\Tarvik\Uninstall.exe" /S' "EstimatedSize    REG_DWORD"; do
  check "Add/Remove Programs: ${value%%    *}" yes "$(grep -qF "$value" <<<"$entry" && echo yes)"
done
TARVIK_SHORTCUT='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tarvik.lnk' \
  "$here/wine_run.sh" "$build/tests/windows/program_test.exe" --gtest_filter='Installed.*' </dev/null ||
  { echo "FAIL: the program from its shortcut"; exit 1; }
"$here/wine_run.sh" "$installed/Uninstall.exe" /S </dev/null
# The uninstaller runs on from a copy of itself; its work is done when the files are gone.
gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ]; }
wait_for 120 gone
check "uninstalled: files and shortcut" yes "$(gone && echo yes)"
check "uninstalled: Add/Remove Programs entry" no \
  "$($wine reg query "$key" </dev/null >/dev/null 2>&1 && echo yes || echo no)"

use_prefix 192
ctest --test-dir "$build" --output-on-failure -L program || exit 1
# Starts at 125, 150 and 175 % as well: the layout, the picture of each scale, the message
# box's measures where W and H are no whole multiple of 96's.
for dpi in 120 144 168; do
  use_prefix $dpi
  ctest --test-dir "$build" --output-on-failure -L program -R 'StartValues|Scales|AnotherScale|MessageBox|MessageLayout' ||
    exit 1
done
# A dark contrast theme's colours: every text readable, and after a change to light ones.
use_prefix 96 dark
ctest --test-dir "$build" --output-on-failure -L program -R 'EveryText|StartValues|MessageBox' || exit 1
finish windows
