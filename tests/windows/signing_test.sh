#!/usr/bin/env bash
# Signing as a release signs, with a certificate, a key and an OpenPGP key made for this run:
# Tarvik.exe, the MSI and the installer signed by the build's signing step (sign.in), the
# uninstaller by the installer's own (!uninstfinalize, seen once installed), SHA256SUMS with
# gpg in a home of its own. Every signature verifies; with one byte changed, none does.
#   signing_test.sh WINDOWS_BUILD   (in windows_test.sh's prefix, on its X server)
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
. "$here/../e2e/harness.sh"
wine=/usr/lib/wine/wine64
work="$harness_dir/signing"
mkdir -p "$work"
export GNUPGHOME="$work/gnupg"
trap 'gpgconf --kill all 2>/dev/null; harness_cleanup' EXIT

openssl req -x509 -newkey rsa:3072 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
  -subj "/CN=Tarvik test signer" -addext extendedKeyUsage=codeSigning 2>/dev/null
sed -e "s|@TARVIK_SIGN_CERT@|$work/cert.pem|" -e "s|@TARVIK_SIGN_KEY@|$work/key.pem|" -e "s|@TARVIK_SIGN_TIMESTAMP@||" \
  "$source_dir/packaging/windows/sign.in" > "$work/sign"
chmod +x "$work/sign"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cp "$build/packaging/windows/stage/Tarvik.exe" "$work/Tarvik.exe"
cp "$build/Tarvik-$version-x64.msi" "$work/Tarvik.msi"
"$work/sign" "$work/Tarvik.exe"
"$work/sign" "$work/Tarvik.msi"
sed "s|^OutFile .*|OutFile \"$work/setup.exe\"|" "$build/packaging/windows/Tarvik.nsi" > "$work/Tarvik.nsi"
makensis -V1 -NOCD -DSIGN="$work/sign" "$work/Tarvik.nsi" || { echo "FAIL: signing: makensis"; exit 1; }

verifies() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >/dev/null 2>&1 && echo yes || echo no; }
changed() {  # a copy of FILE with one byte in its middle changed
  cp "$1" "$1.changed"
  local at=$(($(stat -c %s "$1") / 2))
  local byte=$(od -An -tu1 -j $at -N1 "$1" | tr -d ' ')
  printf "\\$(printf %03o $(((byte + 1) % 256)))" | dd of="$1.changed" bs=1 seek=$at conv=notrunc 2>/dev/null
  echo "$1.changed"
}
"$here/../wine_run.sh" "$work/setup.exe" /S </dev/null || { echo "FAIL: signing: the signed setup's install"; exit 1; }
uninstaller="$WINEPREFIX/drive_c/Program Files/Tarvik/Uninstall.exe"
wait_for 60 test -f "$uninstaller"
cp "$uninstaller" "$work/Uninstall.exe"
for f in Tarvik.exe Tarvik.msi setup.exe Uninstall.exe; do
  check "signing: $f verifies" yes "$(verifies "$work/$f")"
  check "signing: $f with a byte changed" no "$(verifies "$(changed "$work/$f")")"
done
"$here/../wine_run.sh" "$WINEPREFIX/drive_c/Program Files/Tarvik/Uninstall.exe" /S </dev/null
wait_for 120 test ! -e "$WINEPREFIX/drive_c/Program Files/Tarvik"

mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key 'Tarvik test <test@tarvik.invalid>' default default never 2>/dev/null
(cd "$work" && sha256sum Tarvik.exe Tarvik.msi setup.exe > SHA256SUMS)
# As scripts/release signs the sums.
gpg --batch --yes --quiet --local-user test@tarvik.invalid --armor --detach-sign --output "$work/SHA256SUMS.asc" "$work/SHA256SUMS"
gpg_verifies() { gpg --batch --quiet --verify "$work/SHA256SUMS.asc" "$1" 2>/dev/null && echo yes || echo no; }
check "signing: SHA256SUMS.asc verifies" yes "$(gpg_verifies "$work/SHA256SUMS")"
check "signing: SHA256SUMS with a byte changed" no "$(gpg_verifies "$(changed "$work/SHA256SUMS")")"
finish signing
