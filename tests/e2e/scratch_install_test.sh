#!/usr/bin/env bash
# A Debian package installed with dpkg into a scratch root of its own, as on the machine it is
# for: its architecture and dependencies, then every file where it belongs, the program built
# for the CPU named.
#   scratch_install_test.sh PACKAGE.deb CPU      (CPU as file(1) says it: aarch64, ARM, x86-64)
set -u
deb=$1 cpu=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
root="$harness_dir/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
arch=$(dpkg-deb -f "$deb" Architecture)
# The scratch root has none of the libraries and knows no foreign architecture; what the
# package depends on is checked in its fields.
dpkg --root="$root" --force-depends --force-architecture --log=/dev/null -i "$deb" >"$harness_dir/dpkg.log" 2>&1 ||
  { echo "FAIL: dpkg did not install $deb:"; cat "$harness_dir/dpkg.log"; exit 1; }
check "installed" "ii" "$(dpkg --root="$root" -l tarvik 2>/dev/null | awk '/^ii/ {print $1}')"
check "architecture" "$(case $cpu in aarch64) echo arm64 ;; ARM) echo armhf ;; *) echo amd64 ;; esac)" "$arch"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 libxcb1 libc6 qt6-qpa-plugins fonts-dejavu-core; do
  check "depends on $lib" yes "$(grep -q "\b$lib\b" <<<"$depends" && echo yes)"
done
check "program for $cpu" yes "$(file -L "$root/usr/bin/Tarvik" | grep -q "ELF.*$cpu" && echo yes)"
id=org.tarvik.tarvik
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/man/man1/Tarvik.1.gz share/doc/tarvik/copyright share/doc/tarvik/changelog.gz; do
  check "$f" yes "$([ -s "$root/usr/$f" ] && echo yes)"
done
check "files listed by dpkg" yes "$(dpkg --root="$root" -L tarvik | grep -qx /usr/bin/Tarvik && echo yes)"
finish scratch-install
