#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as a user runs it, without any display:
# DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset, so a window
# system being touched shows as a failure.
#
#   command-line-test.sh <wavorin-binary> <version>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <wavorin-binary> <version>" >&2
  exit 2
fi
wavorin=$1
version=$2
failures=0

# name | arguments | status | stream that must hold the text | text (grep -F)
cases=(
  "help|--help|0|out|-v, --version"
  "help short|-h|0|out|Użycie: wavorin [opcje]"
  "version|--version|0|out|Wavorin $version"
  "version short|-v|0|out|Wavorin $version"
  "help wins over version|--version --help|0|out|Użycie:"
  "unknown long option|--frobnicate|2|err|nieznana opcja „--frobnicate”"
  "unknown short option|-x|2|err|nieznana opcja „-x”"
  "unknown beside help|--help --bogus|2|err|Pomoc: wavorin --help"
  "two lesson files|a.wavorin b.wavorin|2|err|najwyżej jeden plik lekcji (podano też „b.wavorin”)"
  "lesson file beside help|--help a.wavorin|0|out|[PLIK]"
  "window option without value|-platform|2|err|Pomoc: wavorin --help"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name args want_status stream want_text <<<"$row"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$wavorin" $args 2>/tmp/wavorin-cli-err.$$)
  status=$?
  err=$(cat /tmp/wavorin-cli-err.$$)
  rm -f /tmp/wavorin-cli-err.$$
  if [ "$stream" = out ]; then text=$out; other=$err; else text=$err; other=$out; fi
  problem=
  if [ "$status" != "$want_status" ]; then
    problem="exit status $status, wanted $want_status"
  elif ! grep -qF -- "$want_text" <<<"$text"; then
    problem="std$stream lacks '$want_text'"
  elif [ -n "$other" ]; then
    problem="unexpected text on the other stream: $other"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name ($args): $problem"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done

# A failed write of the help or the version (a full disk) is reported on
# standard error and ends with status 1.
for args in --version --help; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$wavorin" $args 2>&1 >/dev/full)
  status=$?
  if [ "$status" != 1 ] || ! grep -qF "wavorin: nie można zapisać wyniku: " <<<"$err"; then
    echo "FAIL $args to a full device: exit status $status, stderr: $err"
    failures=$((failures + 1))
  else
    echo "ok   $args to a full device"
  fi
done

[ "$failures" -eq 0 ]
