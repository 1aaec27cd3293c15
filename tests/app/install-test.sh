#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks what lands there: the
# exact file list, each hicolor PNG at the size its folder names, the SVG
# icon readable, the AppStream data providing exactly the installed programs,
# and the installed program and tools printing their version.
#
#   install-test.sh <build-dir> <scratch-dir> <version>
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <build-dir> <scratch-dir> <version>" >&2
  exit 2
fi
build=$1
scratch=$2
version=$3
rm -rf "$scratch"
mkdir -p "$scratch"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log"

expected="usr/bin/oscillator-sweep
usr/bin/oscillator-trace
usr/bin/wavorin
usr/share/applications/io.github.wavorin.wavorin.desktop
usr/share/doc/wavorin/LICENSE
usr/share/doc/wavorin/NEWS.md
usr/share/doc/wavorin/README.md
usr/share/icons/hicolor/128x128/apps/wavorin.png
usr/share/icons/hicolor/16x16/apps/wavorin.png
usr/share/icons/hicolor/32x32/apps/wavorin.png
usr/share/icons/hicolor/48x48/apps/wavorin.png
usr/share/icons/hicolor/64x64/apps/wavorin.png
usr/share/icons/hicolor/scalable/apps/wavorin.svg
usr/share/man/man1/oscillator-sweep.1
usr/share/man/man1/oscillator-trace.1
usr/share/man/man1/wavorin.1
usr/share/metainfo/io.github.wavorin.wavorin.metainfo.xml
usr/share/mime/packages/io.github.wavorin.wavorin.xml"
actual=$(cd "$scratch/root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  echo "FAIL: installed files differ from the expected list"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi

failures=0
for dir in "$scratch"/root/usr/share/icons/hicolor/*x*; do
  size=$(basename "$dir")
  want="${size%x*} x ${size#*x}"
  if ! file "$dir/apps/wavorin.png" | grep -qF "PNG image data, $want,"; then
    echo "FAIL: $size/apps/wavorin.png is not a $want PNG: $(file -b "$dir/apps/wavorin.png")"
    failures=$((failures + 1))
  fi
done
if ! grep -q '<svg' "$scratch/root/usr/share/icons/hicolor/scalable/apps/wavorin.svg"; then
  echo "FAIL: the scalable icon is no SVG"
  failures=$((failures + 1))
fi
if ! grep -q 'GNU GENERAL PUBLIC LICENSE' "$scratch/root/usr/share/doc/wavorin/LICENSE"; then
  echo "FAIL: the licence text is missing"
  failures=$((failures + 1))
fi
provided=$(sed -n 's|^ *<binary>\(.*\)</binary>$|\1|p' \
           "$scratch/root/usr/share/metainfo/io.github.wavorin.wavorin.metainfo.xml" | LC_ALL=C sort)
installed=$(find "$scratch/root/usr/bin" -type f -printf '%f\n' | LC_ALL=C sort)
if [ "$provided" != "$installed" ]; then
  echo "FAIL: the AppStream data provides ${provided//$'\n'/ }; installed are ${installed//$'\n'/ }"
  failures=$((failures + 1))
fi
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$scratch/root/usr/bin/wavorin" --version)
if [ "$shown" != "Wavorin $version" ]; then
  echo "FAIL: the installed program says '$shown', not 'Wavorin $version'"
  failures=$((failures + 1))
fi
for tool in oscillator-trace oscillator-sweep; do
  shown=$("$scratch/root/usr/bin/$tool" --version)
  if [ "$shown" != "$tool (Wavorin) $version" ]; then
    echo "FAIL: the installed $tool says '$shown'"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "installed: $(echo "$actual" | wc -l) files"
[ "$failures" -eq 0 ]
