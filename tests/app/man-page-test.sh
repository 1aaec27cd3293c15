#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats each manual page as man-db does for a UTF-8 terminal, the way
# lintian checks them, and fails on any warning of groff or man, on a page
# without its NAME section, or on a page whose NAME does not start with the
# page's name.
#
#   man-page-test.sh <folder> <page>...
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <folder> <page>..." >&2
  exit 2
fi
folder=$1
shift
failures=0
for page in "$@"; do
  file="$folder/$page.1"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL $page: $warnings"
    failures=$((failures + 1))
  elif ! grep -A1 "^NAME" <<<"$text" | grep -qE "^ *$page +- "; then
    echo "FAIL $page: no NAME line \"$page - ...\""
    failures=$((failures + 1))
  else
    echo "ok   $page"
  fi
done
[ "$failures" -eq 0 ]
