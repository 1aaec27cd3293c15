#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson files' MIME type as shared-mime-info reads it: the XML is
# accepted by update-mime-database, *.wavorin maps to
# application/x-wavorin-lesson, the type has a Polish comment, and the desktop
# entry opens it.
#
#   mime-type-test.sh <source-dir> <scratch-dir>
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <source-dir> <scratch-dir>" >&2
  exit 2
fi
source=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/packages"
cp "$source/resources/io.github.wavorin.wavorin.xml" "$scratch/packages/"
update-mime-database -V "$scratch" >"$scratch/update.log" 2>&1
failures=0
check() {
  if grep -qF -- "$2" "$3"; then echo "ok   $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}
check "glob" "application/x-wavorin-lesson:*.wavorin" "$scratch/globs2"
check "Polish comment" 'xml:lang="pl"' "$scratch/application/x-wavorin-lesson.xml"
check "desktop entry opens it" "MimeType=application/x-wavorin-lesson;" \
  "$source/resources/io.github.wavorin.wavorin.desktop"
check "desktop entry takes the file" "Exec=wavorin %f" \
  "$source/resources/io.github.wavorin.wavorin.desktop"
if grep -qi "warning\|error" "$scratch/update.log"; then
  echo "FAIL update-mime-database: $(cat "$scratch/update.log")"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
