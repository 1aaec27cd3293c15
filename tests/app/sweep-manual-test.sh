#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of oscillator-sweep against the tool itself: the header
# line the page quotes and the columns its OUTPUT section describes (one .TP
# entry each, in order) are the tool's header line, and the statuses its
# STATUS section describes are those the tool's --help lists.
#
#   sweep-manual-test.sh <oscillator-sweep> <oscillator-sweep.1>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <oscillator-sweep> <oscillator-sweep.1>" >&2
  exit 2
fi
sweep=$1
page=$2
failures=0

# The lines of the page's section $1.
section() { awk -v name="$1" '/^\.SH /{on = ($0 == ".SH " name); next} on' "$page"; }
# The tag of each .TP entry of the section on standard input, one a line.
tags() { awk 'tag {sub(/^\.B +/, ""); gsub(/\\-/, "-"); gsub(/"/, ""); print; tag = 0} /^\.TP/ {tag = 1}'; }
# Compares what the page says ($2) with what the tool says ($3).
agree() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1: the page says"
    echo "  $2"
    echo "the tool says"
    echo "  $3"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

output=$("$sweep" 0.5 10 2 0 2 0 1 1 1 1)
header=$(head -n 1 <<<"$output")
if [ -z "$header" ]; then
  echo "FAIL: the tool printed no header line"
  exit 1
fi

quoted=$(section OUTPUT | awk '/^\.EX/ {on = 1; next} /^\.EE/ {on = 0} on' | tr -d '\n')
agree "the quoted header line" "$quoted" "$header"
columns=$(section OUTPUT | tags | paste -sd, -)
agree "the columns described" "$columns" "$header"

helpStatuses=$("$sweep" --help | awk '/^Status:/ {on = 1; next} /^$/ {on = 0}
  on && /^  [a-z]/ {print $1}' | paste -sd' ' -)
pageStatuses=$(section STATUS | tags | paste -sd' ' -)
agree "the statuses described" "$pageStatuses" "$helpStatuses"
if [ "$(wc -w <<<"$helpStatuses")" -lt 4 ]; then
  echo "FAIL: --help lists the statuses '$helpStatuses'"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
