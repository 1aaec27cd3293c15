#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages against the programs they describe: every option a
# program's --help lists has its entry in the page's OPTIONS section, and
# every example command of a command-line tool runs (in a scratch folder)
# with exit status 0.
#
#   man-page-program-test.sh <page folder> <program folder> <scratch> <page>...
set -uo pipefail

if [ $# -lt 4 ]; then
  echo "usage: $0 <page folder> <program folder> <scratch> <page>..." >&2
  exit 2
fi
pages=$1
programs=$(cd "$2" && pwd)
scratch=$3
shift 3
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# No display, no remembered language and a C locale for the program.
rm -rf "$scratch"
mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config LC_ALL=C
unset LANGUAGE LC_MESSAGES LANG DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for page in "$@"; do
  file="$pages/$page.1"
  # The options of --help: each line that starts with an option, up to the
  # two spaces before its explanation, split at ", ", each name's first word.
  listed=$("$programs/$page" --help | sed -n 's/^ \{1,\}\(-[^ ].*\)$/\1/p' |
           sed 's/   *.*$//; s/, /\n/g' | awk '{print $1}')
  if [ -z "$listed" ]; then
    fail "$page: --help lists no option"
    continue
  fi
  options=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null |
            awk '/^OPTIONS/ {on = 1; next} /^[A-Z]/ {on = 0} on && /^       -/')
  for option in $listed; do
    if ! grep -qE -- "^ +(.*[ ,])?$option([ ,=]|\$)" <<<"$options"; then
      fail "$page: the page's OPTIONS have no entry for $option"
    fi
  done

  # The example commands of the tools (the program's own open a window).
  examples=$(awk '/^\.SH /{on = ($0 == ".SH EXAMPLES"); next}
                  on && /^\.EX/ {ex = 1; next} /^\.EE/ {ex = 0} on && ex' "$file" |
             sed 's/\\-/-/g' | grep '^oscillator-')
  while IFS= read -r example; do
    [ -n "$example" ] || continue
    if ! (cd "$scratch" && PATH="$programs:$PATH" bash -o pipefail -c "$example" >/dev/null); then
      fail "$page: the example '$example' fails"
    fi
  done <<<"$examples"
  echo "$page: $(wc -w <<<"$listed") options, $(grep -c . <<<"$examples") examples checked"
done
[ "$failures" -eq 0 ]
