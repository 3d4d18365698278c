#!/usr/bin/env bash
# The Windows build under Wine, on an X server of its own, in prefixes of this run's own whose
# servers end with the run however it ends:
#   - the core's tests and the probe tables through the Windows probe, then that probe against
#     this machine's on 200,000 random lines;
#   - the real Tarvik.exe driven by tests/windows/program_test at 96 pixels per inch, and again
#     at 192 (200 %) in a second prefix; its layout, pictures and message box at 120, 144 and
#     168 (125, 150, 175 %) in prefixes of their own; its texts in the colours of a dark
#     contrast theme in another;
#   - the programs' hardening: Tarvik.exe, the installer and its uninstaller randomised in
#     their place and not run from data, Tarvik.exe with its relocations and stack protector;
#   - the installer, silently: the files, the Start-menu shortcut, the Add/Remove Programs
#     entry, the program started from its shortcut; then the silent uninstall;
#   - the MSI, silently: the same, then a newer version's MSI in its place, then its removal
#     with nothing left;
#   - signing (tests/windows/signing_test.sh).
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
  reg_add 'HKCU\Software\Wine\WineDbg' ShowCrashDialog 0 REG_DWORD  # a crash reported, not a dialog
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

# The project's version, which every package names.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# Each Windows program randomised in its place (with 64-bit entropy) and never run from data
# pages; Tarvik.exe with the relocations that randomising needs, and its stack protector.
pe_flags() { x86_64-w64-mingw32-objdump -p "$1" | sed -n '/^DllCharacteristics/,/^SizeOf/p' | grep -oE 'HIGH_ENTROPY_VA|DYNAMIC_BASE|NX_COMPAT' | sort | tr '\n' ' '; }
relocations() {
  local characteristics
  characteristics=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Characteristics 0x//p')
  x86_64-w64-mingw32-objdump -h "$1" | grep -q ' \.reloc ' && (( (0x$characteristics & 1) == 0 )) && echo yes || echo no
}
hardened() {  # NAME FILE RELOCATIONS
  check "$1: randomised, not run from data" "DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT " "$(pe_flags "$2")"
  check "$1: relocation section" "$3" "$(relocations "$2")"
}
packed="$build/packaging/windows/stage/Tarvik.exe"
hardened Tarvik.exe "$packed" yes
check "Tarvik.exe: stack protector" yes "$(grep -qa 'stack smashing detected' "$packed" && echo yes)"
# Debian's NSIS links its stubs without relocations, so the installer and the uninstaller load
# at their preferred place: the MSI is the package to recommend where that matters.
hardened "the installer" "$build/Tarvik-$version-setup.exe" no

check "the installer's version resource" "$version" \
  "$(strings -el "$build/Tarvik-$version-setup.exe" | grep -A1 -x ProductVersion | tail -1)"
check "the MSI's version" "$version" \
  "$(msiinfo export "$build/Tarvik-$version-x64.msi" Property | awk '$1 == "ProductVersion" { print $2 }' | tr -d '\r')"

# Room for the window at 200 %.
start_xvfb 1920x1200x24
use_prefix 96
ctest --test-dir "$build" --output-on-failure || exit 1
"$here/probe_agree.sh" "$host/probe-lines" 200000 20261216 "$host/tarvik-probe" -- \
  "$here/wine_run.sh" "$build/tarvik-probe.exe" || exit 1

# The installer and the installed program.
"$here/wine_run.sh" "$build/Tarvik-$version-setup.exe" /S </dev/null || { echo "FAIL: the silent install"; exit 1; }
installed="$WINEPREFIX/drive_c/Program Files/Tarvik"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvik.lnk"
check "installed program" yes "$([ -f "$installed/Tarvik.exe" ] && cmp -s "$installed/Tarvik.exe" "$packed" && echo yes)"
check "uninstaller" yes "$([ -f "$installed/Uninstall.exe" ] && echo yes)"
check "Start-menu shortcut" yes "$([ -f "$shortcut" ] && echo yes)"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvik'
entry=$($wine reg query "$key" </dev/null 2>/dev/null | tr -d '\r')
for value in "DisplayName    REG_SZ    Tarvik" "DisplayVersion    REG_SZ    $version" \
  "Publisher    REG_SZ    The Tarvik developers" "DisplayIcon    REG_SZ    C:\\Program Files\\Tarvik\\Tarvik.exe,0" \
  'QuietUninstallString    REG_SZ    "C:\Program Files\Tarvik\Uninstall.exe" /S' "EstimatedSize    REG_DWORD"; do
  check "Add/Remove Programs: ${value%%    *}" yes "$(grep -qF "$value" <<<"$entry" && echo yes)"
done
hardened "the uninstaller" "$installed/Uninstall.exe" no
from_shortcut() {
  TARVIK_SHORTCUT='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tarvik.lnk' \
    "$here/wine_run.sh" "$build/tests/windows/program_test.exe" --gtest_filter='Installed.*' </dev/null
}
from_shortcut || { echo "FAIL: the program from its shortcut"; exit 1; }
"$here/wine_run.sh" "$installed/Uninstall.exe" /S </dev/null
# The uninstaller runs on from a copy of itself; its work is done when the files are gone.
gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ]; }
wait_for 120 gone
check "uninstalled: files and shortcut" yes "$(gone && echo yes)"
check "uninstalled: Add/Remove Programs entry" no \
  "$($wine reg query "$key" </dev/null >/dev/null 2>&1 && echo yes || echo no)"

# The MSI, as an administrator deploys it: installed silently, the program from its shortcut;
# a newer version's MSI replaces it (one entry, the newer version); removed silently, nothing
# left: files, shortcut, entry, the shortcut's registry value.
msiexec() { $wine msiexec "$1" "$($wine winepath -w "$2" 2>/dev/null | tr -d '\r')" /qn </dev/null >/dev/null 2>&1; }
entries() {  # the Add/Remove Programs entries named Tarvik, as "version" lines
  $wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s </dev/null 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Tarvik$/ { named[key] = 1 } /DisplayVersion/ { v[key] = $3 }
         END { for (k in named) print v[k] }' | sort
}
# Per machine (ALLUSERS=1), Windows puts the shortcut in every user's Start menu; Wine 8 in the
# installing user's.
user_shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarvik.lnk"
msi_shortcut() { [ -f "$shortcut" ] && echo "$shortcut" || { [ -f "$user_shortcut" ] && echo "$user_shortcut"; }; }
msiexec /i "$build/Tarvik-$version-x64.msi" || { echo "FAIL: the MSI's silent install"; exit 1; }
check "MSI: installed program" yes "$(cmp -s "$installed/Tarvik.exe" "$packed" && echo yes)"
check "MSI: Start-menu shortcut" yes "$([ -n "$(msi_shortcut)" ] && echo yes)"
check "MSI: Add/Remove Programs" "$version" "$(entries)"
TARVIK_SHORTCUT=$($wine winepath -w "$(msi_shortcut)" 2>/dev/null | tr -d '\r') \
  "$here/wine_run.sh" "$build/tests/windows/program_test.exe" --gtest_filter='Installed.*' </dev/null ||
  { echo "FAIL: the program from the MSI's shortcut"; exit 1; }
newer=$(sed -n 's/^TARVIK_UPGRADE_TEST_VERSION:INTERNAL=//p' "$build/CMakeCache.txt")
msiexec /i "$build/tests/windows/Tarvik-$newer-x64.msi" || { echo "FAIL: the newer MSI's silent install"; exit 1; }
check "MSI: the newer version in the older one's place" "$newer" "$(entries)"
check "MSI: its program" yes "$(cmp -s "$installed/Tarvik.exe" "$packed" && echo yes)"
msiexec /x "$build/tests/windows/Tarvik-$newer-x64.msi" || { echo "FAIL: the MSI's silent removal"; exit 1; }
check "MSI removed: files and shortcut" yes "$(gone && [ ! -e "$user_shortcut" ] && echo yes)"
check "MSI removed: Add/Remove Programs" "" "$(entries)"
check "MSI removed: its registry value" no "$($wine reg query 'HKLM\Software\Tarvik' </dev/null >/dev/null 2>&1 && echo yes || echo no)"

# Signed as a release is signed, with keys made for the test.
"$here/windows/signing_test.sh" "$build" || exit 1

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
