#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line conventions of oscillator-trace and oscillator-sweep, one
# row a case: --help and --version print on standard output and exit 0;
# misuse prints a message that says what is wrong and the usage on standard
# error, nothing on standard output, and exits 2; an arithmetic fault exits 1;
# a full output device (/dev/full) is reported on standard error, exit 1.
# "--" ends the options. An argument a message shows is quoted, escaped where
# a terminal would not show it as it is, and cut to 40 bytes; no message
# holds a control character or a byte of malformed UTF-8.
#
#   tool-command-line-test.sh <oscillator-trace> <oscillator-sweep> <version>
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <oscillator-trace> <oscillator-sweep> <version>" >&2
  exit 2
fi
trace=$1
sweep=$2
version=$3
long=$(printf 'x%.0s' $(seq 200))
cut=$(printf 'x%.0s' $(seq 40))
run="0.5 10 0 0 2 0 0 0"
sweepRun="0.5 10 2 0 2 0 1 1 9"
# Arguments a terminal would not show as they are (none holds white space,
# as the table splits the arguments at it).
controls=$'a\x01\x1b[31m\x7f'
c1=$'\xc2\x9b2J'
malformed=$'\xff\xc0\xaf\xed\xa0\x80'
beyond=$'\xf4\x90\x80\x80\xe2\x82'
readable='żółw→€𝄞'
slashes='a\b"c'
fits="${cut:2}ż"
tooLong="${cut:1}ż"
escapeCut="${cut:3}"$'\x01'
failures=0

# name | tool | arguments | output to | status | stream holding the text | text (grep -F)
cases=(
  "trace help|trace|--help|pipe|0|out|usage: oscillator-trace [--help] [--version] [--digest SECONDS] m k f u"
  "trace digest|trace|--digest 1 $run 14|pipe|0|out|sample 14 3fff8666666666666509 "
  "trace digest at the end|trace|--digest=1 $run 14|pipe|0|out|digest 14 3fff8666666666666509 "
  "trace digest of no seconds|trace|--digest 0 $run 3|pipe|2|err|--digest is out of range (1 to 1000000): \"0\""
  "trace digest not a number|trace|--digest 1.5 $run 3|pipe|2|err|--digest is not a whole number (1 to 1000000): \"1.5\""
  "trace short help|trace|-h|pipe|0|out|Exit status: 0 done, 1 arithmetic fault or write error"
  "trace version|trace|--version|pipe|0|out|oscillator-trace (Wavorin) $version"
  "trace help beside misuse|trace|--frob --help|pipe|0|out|usage: oscillator-trace"
  "trace no values|trace||pipe|2|err|expected 9 values (m k f u x0 v0 F w ticks), got 0"
  "trace unknown option|trace|--frob $run 3|pipe|2|err|unknown option \"--frob\""
  "trace unknown short option|trace|-x $run 3|pipe|2|err|unknown option \"-x\""
  "trace too large a number|trace|1e999 10 0 0 2 0 0 0 3|pipe|2|err|m is out of the range of a double: \"1e999\""
  "trace too small a number|trace|0.5 1e-999 0 0 2 0 0 0 3|pipe|2|err|k is out of the range of a double: \"1e-999\""
  "trace long argument cut|trace|0.5 10 0 $long 2 0 0 0 3|pipe|2|err|u is not a number: \"$cut\"... (200 bytes)"
  "trace negative ticks|trace|$run -1|pipe|2|err|ticks is negative: \"-1\""
  "trace fractional ticks|trace|$run 2.5|pipe|2|err|ticks is not a whole number: \"2.5\""
  "trace too many ticks|trace|$run 99999999999999999999|pipe|2|err|ticks is too large: \"99999999999999999999\""
  "trace negative number is a value|trace|0.5 10 0 0 -2 0 0 0 1|pipe|0|out|tick 1 "
  "trace negative start, drive and frequency|trace|0.5 10 0.1 0.1 -2 -1 -3 -4 1|pipe|0|out|tick 1 "
  "trace negative zero is zero|trace|0.5 -0 -0 -0 2 0 0 0 1|pipe|0|out|tick 1 "
  "trace negative mass|trace|-0.5 10 0 0 2 0 0 0 3|pipe|2|err|oscillator-trace: m is negative: \"-0.5\""
  "trace negative spring|trace|0.5 -10 0 0 2 0 0 0 3|pipe|2|err|oscillator-trace: k is negative: \"-10\""
  "trace negative viscous force|trace|0.5 10 -1 0 2 0 0 0 3|pipe|2|err|oscillator-trace: f is negative: \"-1\""
  "trace negative friction|trace|0.5 10 0 -0.2 2 0 0 0 3|pipe|2|err|oscillator-trace: u is negative: \"-0.2\""
  "trace end of options|trace|-- 0.5 10 0 0 -2 0 0 0 1|pipe|0|out|tick 1 "
  "trace end of options among values|trace|0.5 10 0 0 -- -2 0 0 0 1|pipe|0|out|tick 1 "
  "trace end of options last|trace|$run 1 --|pipe|0|out|tick 1 "
  "trace option after the end|trace|-- --help $run 3|pipe|2|err|expected 9 values (m k f u x0 v0 F w ticks), got 10"
  "trace dash value after the end|trace|-- 0.5 10 0 0 -e5 0 0 0 3|pipe|2|err|x0 is not a number: \"-e5\""
  "trace dash value without the end|trace|0.5 10 0 0 -e5 0 0 0 3|pipe|2|err|unknown option \"-e5\""
  "trace second end is a value|trace|-- -- 10 0 0 2 0 0 0 3|pipe|2|err|m is not a number: \"--\""
  "trace control characters escaped|trace|0.5 10 0 0 $controls 0 0 0 3|pipe|2|err|x0 is not a number: \"a\\x01\\x1b[31m\\x7f\""
  "trace C1 control escaped|trace|0.5 10 0 0 $c1 0 0 0 3|pipe|2|err|x0 is not a number: \"\\xc2\\x9b2J\""
  "trace malformed UTF-8 escaped|trace|0.5 10 0 0 $malformed 0 0 0 3|pipe|2|err|x0 is not a number: \"\\xff\\xc0\\xaf\\xed\\xa0\\x80\""
  "trace beyond U+10FFFF and cut short|trace|0.5 10 0 0 $beyond 0 0 0 3|pipe|2|err|x0 is not a number: \"\\xf4\\x90\\x80\\x80\\xe2\\x82\""
  "trace UTF-8 shown as it is|trace|0.5 10 0 0 $readable 0 0 0 3|pipe|2|err|x0 is not a number: \"$readable\""
  "trace backslash and quote escaped|trace|$slashes 10 0 0 2 0 0 0 3|pipe|2|err|m is not a number: \"a\\\\b\\\"c\""
  "trace character that fits|trace|0.5 10 0 0 $fits 0 0 0 3|pipe|2|err|x0 is not a number: \"$fits\""
  "trace character not cut|trace|0.5 10 0 0 $tooLong 0 0 0 3|pipe|2|err|x0 is not a number: \"${cut:1}\"... (41 bytes)"
  "trace escape not cut|trace|0.5 10 0 0 $escapeCut 0 0 0 3|pipe|2|err|x0 is not a number: \"${cut:3}\"... (38 bytes)"
  "trace arithmetic fault|trace|0 10 0 0 2 0 0 0 5|pipe|1|out|error 1 Floating point division by zero"
  "trace full output|trace|$run 2000|full|1|err|oscillator-trace: cannot write the output: No space left on device"
  "trace help to full output|trace|--help|full|1|err|oscillator-trace: cannot write the output"
  "sweep help|sweep|--help|pipe|0|out|--threads N    worker threads, 1 to 1024"
  "sweep version|sweep|-v|pipe|0|out|oscillator-sweep (Wavorin) $version"
  "sweep unknown option|sweep|--thread 2 $sweepRun 3|pipe|2|err|unknown option \"--thread\""
  "sweep option twice|sweep|--threads 2 $sweepRun 3 --threads=3|pipe|2|err|--threads is given twice"
  "sweep option with equals|sweep|--threads=1 $sweepRun 1|pipe|0|out|1,0.1030"
  "sweep too large a count|sweep|$sweepRun 99999999999999999999|pipe|2|err|points is too large (1 to 1000000): \"99999999999999999999\""
  "sweep too many points|sweep|$sweepRun 1000001|pipe|2|err|points is out of range (1 to 1000000): \"1000001\""
  "sweep thread count not a number|sweep|--threads two $sweepRun 3|pipe|2|err|--threads is not a whole number (1 to 1024): \"two\""
  "sweep too large a number|sweep|0.5 10 2 0 2 0 1e400 1 9 3|pipe|2|err|F is out of the range of a double: \"1e400\""
  "sweep arithmetic fault|sweep|1 1e300 0 0 2 0 1 1 2 2|pipe|1|out|fault,"
  "sweep negative spring|sweep|0.5 -10 2 0 2 0 1 1 9 3|pipe|2|err|oscillator-sweep: k is negative: \"-10\""
  "sweep negative viscous force|sweep|0.5 10 -2 0 2 0 1 1 9 3|pipe|2|err|oscillator-sweep: f is negative: \"-2\""
  "sweep end of options|sweep|--threads 1 -- $sweepRun 1|pipe|0|out|1,0.1030"
  "sweep option after the end|sweep|-- --threads 1 $sweepRun 1|pipe|2|err|expected 10 values (m k f u x0 v0 F w_from w_to points), got 12"
  "sweep help lists every status|sweep|--help|pipe|0|out|settled     what is left of the start"
  "sweep help lists time-limit|sweep|--help|pipe|0|out|time-limit  the free motion decays"
  "sweep help lists unsettled|sweep|--help|pipe|0|out|unsettled   the model's free motion does not decay"
  "sweep help lists fault|sweep|--help|pipe|0|out|fault       an arithmetic fault"
  "sweep help names the end of options|sweep|--help|pipe|0|out|--             end of the options"
  "sweep full output|sweep|$sweepRun 3|full|1|err|oscillator-sweep: cannot write the output: No space left on device"
  "sweep version to full output|sweep|--version|full|1|err|oscillator-sweep: cannot write the output"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name tool args target want_status stream want_text <<<"$row"
  binary=$trace
  [ "$tool" = sweep ] && binary=$sweep
  errfile=$(mktemp)
  if [ "$target" = full ]; then
    # shellcheck disable=SC2086  # the arguments are split on purpose
    "$binary" $args >/dev/full 2>"$errfile"
    status=$?
    out=
  else
    # shellcheck disable=SC2086
    out=$("$binary" $args 2>"$errfile")
    status=$?
  fi
  err=$(cat "$errfile")
  rm -f "$errfile"
  if [ "$stream" = out ]; then text=$out; else text=$err; fi
  problem=
  if [ "$status" != "$want_status" ]; then
    problem="exit status $status, wanted $want_status"
  elif ! grep -qF -- "$want_text" <<<"$text"; then
    problem="std$stream lacks '$want_text'"
  elif [ "$want_status" = 2 ] && [ -n "$out" ]; then
    problem="a refused command line printed on standard output"
  elif [ "$want_status" = 2 ] && ! grep -q "^usage: oscillator-$tool " <<<"$err"; then
    problem="no usage on standard error"
  elif [ "$stream" = out ] && [ "$want_status" = 0 ] && [ -n "$err" ]; then
    problem="unexpected text on standard error"
  elif ! iconv -f UTF-8 -t UTF-8 <<<"$err" >/dev/null 2>&1 ||
       LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' <<<"$err"; then
    problem="standard error holds a control character or malformed UTF-8"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name ($tool $args): $problem"
    echo "  stdout: $(head -c 600 <<<"$out")"
    echo "  stderr: $(head -c 600 <<<"$err")"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done

[ "$failures" -eq 0 ]
