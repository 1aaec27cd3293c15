#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's version (CMakeLists.txt) is the newest release everywhere a
# release is named: NEWS.md's first "## <version>" heading, debian/changelog's
# first version (its upstream part), the AppStream data's first release.
#
#   release-version-test.sh <source-dir> <version>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <source-dir> <version>" >&2
  exit 2
fi
source=$1
version=$2
news=$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$source/NEWS.md" | head -n 1)
debian=$(sed -n '1s/^wavorin (\([^-)]*\)\(-[^)]*\)\{0,1\}).*/\1/p' "$source/debian/changelog")
appstream=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$source/resources/io.github.wavorin.wavorin.metainfo.xml.in" | head -n 1)
failures=0
for pair in "NEWS.md:$news" "debian/changelog:$debian" "AppStream data:$appstream"; do
  if [ "${pair#*:}" != "$version" ]; then
    echo "FAIL ${pair%%:*} names release '${pair#*:}', the project is $version"
    failures=$((failures + 1))
  else
    echo "ok   ${pair%%:*}: $version"
  fi
done
[ "$failures" -eq 0 ]
