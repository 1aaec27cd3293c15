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

# No remembered language and a C locale: the program speaks Polish, whatever
# the machine running the tests is set to.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config LC_ALL=C
unset LANGUAGE LC_MESSAGES LANG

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
  "language for one run|--language en --help|0|out|Usage: wavorin [options]"
  "Polish asked for|--language pl --help|0|out|Użycie: wavorin [opcje]"
  "unknown language|--language de|2|err|nieznany język „de” (do wyboru: pl, en)"
  "language without value|--language|2|err|Pomoc: wavorin --help"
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

# The language: the system's (Polish for Polish, English for English and
# for every other language, Polish for C, POSIX and no locale at all), the
# remembered choice over it, and the command line over both.
# name | environment | remembered | arguments | text of the help's first line
language_cases=(
  "C locale|LC_ALL=C||--help|Użycie:"
  "POSIX locale|LC_ALL=POSIX||--help|Użycie:"
  "Polish locale|LC_ALL=pl_PL.UTF-8||--help|Użycie:"
  "no locale|LANG= LANGUAGE=||--help|Użycie:"
  "German locale|LC_ALL=de_DE.UTF-8||--help|Usage:"
  "French locale|LC_ALL=fr_FR.UTF-8||--help|Usage:"
  "German, then Polish interface languages|LANGUAGE=de:pl||--help|Użycie:"
  "English locale|LC_ALL=en_US.UTF-8||--help|Usage:"
  "English interface language|LANGUAGE=en_GB||--help|Usage:"
  "remembered English|LC_ALL=C|en|--help|Usage:"
  "remembered Polish on English|LC_ALL=en_GB.UTF-8|pl|--help|Użycie:"
  "command line over remembered|LC_ALL=C|en|--language pl --help|Użycie:"
)
for row in "${language_cases[@]}"; do
  IFS='|' read -r name environment remembered args want_text <<<"$row"
  rm -rf "$config/Wavorin"
  if [ -n "$remembered" ]; then
    mkdir -p "$config/Wavorin"
    printf '[General]\nlanguage=%s\n' "$remembered" >"$config/Wavorin/Wavorin.conf"
  fi
  # shellcheck disable=SC2086  # the arguments are split on purpose
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL $environment \
        "$wavorin" $args 2>&1 | head -n 1)
  if [[ "$out" != "$want_text"* ]]; then
    echo "FAIL $name: first line '$out', wanted it to start with '$want_text'"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
# The command line's choice is for one run: nothing is remembered.
rm -rf "$config/Wavorin"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$wavorin" --language en --help >/dev/null
if [ -e "$config/Wavorin/Wavorin.conf" ] && grep -q language "$config/Wavorin/Wavorin.conf"; then
  echo "FAIL --language was remembered"
  failures=$((failures + 1))
else
  echo "ok   --language is not remembered"
fi

[ "$failures" -eq 0 ]
