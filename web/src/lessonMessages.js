// SPDX-License-Identifier: GPL-3.0-or-later
// Why a lesson file is refused, in the desktop's words (context
// TLessonFile of the catalogue): the problem comes from the one lesson reader
// in WebAssembly (TLessonReader), the texts are the desktop's, Polish as the
// source and the translation from translations/wavorin_en.ts.

// The reader's newest format version (TLessonReader::Version).
const ReaderVersion = 1;

// The JSON parser's words for what a text is not, in TLessonProblem::TSyntax
// order (Qt's own texts, context QJsonParseError, English as their source).
export const SyntaxTexts = [
  'illegal value', 'unterminated object', 'missing name separator', 'unterminated array',
  'missing value separator', 'illegal number', 'invalid termination by number', 'invalid escape sequence',
  'invalid UTF8 string', 'unterminated string', 'object is missing after a comma',
  'too deeply nested document', 'garbage at the end of the document',
];

const Problems = {
  TooLarge: 'plik jest większy niż 1 MB, a tak dużej lekcji nie ma',
  NotJson: 'to nie jest poprawny JSON (%1, wiersz %2, kolumna %3)',
  NotLesson: 'to nie jest plik lekcji programu Wavorin',
  BadVersion: 'wersja formatu nie jest liczbą całkowitą od 1 w górę',
  NewerVersion: 'plik ma wersję %1 formatu, a ten program czyta wersje do %2; potrzebny jest nowszy program',
  NotText: 'wartość klucza „%1” nie jest tekstem',
  NoParameters: 'brak obiektu „parameters”',
  UnknownParameter: 'nieznany parametr „%1” (znane to m, k, f, u, x0, v0, F, w)',
  MissingParameter: 'brak parametru „%1”',
  NumberNotAccepted: 'parametr „%1” nie jest liczbą, którą przyjmuje pole',
  NeitherTextNorNumber: 'parametr „%1” nie jest ani tekstem, ani liczbą',
  TextNotAccepted: 'wartość „%1” parametru „%2” nie jest liczbą, którą przyjmuje pole (zapis dziesiętny z kropką, bez wykładnika)',
  WindowWithoutOpen: 'okno „%1” nie mówi, czy jest otwarte ("open": true lub false)',
  WindowsNotObject: 'wartość klucza „windows” nie jest obiektem',
  TranslationsNotObject: 'wartość klucza „translations” nie jest obiektem',
  TranslationNotObject: 'tłumaczenie „%1” nie jest obiektem',
};
export const CannotOpen = 'Nie można otworzyć lekcji „%1”: %2';
export const OutOfRange =
  'Nie można otworzyć lekcji „%1”: wartość %2 parametru „%3” leży poza zakresem pola, od %4 do %5';

// Every source text of the messages, for the test that finds them in the
// catalogue.
export const MessageSources = [...Object.values(Problems), CannotOpen, OutOfRange];

// QString::arg with several arguments: each %n replaced at once, the lowest
// number by the first argument.
export function arg(text, ...values) {
  const numbers = [...new Set([...text.matchAll(/%(\d\d?)/g)].map((m) => +m[1]))].sort((a, b) => a - b);
  return text.replace(/%(\d\d?)/g, (whole, n) => {
    const index = numbers.indexOf(+n);
    return index >= 0 && index < values.length ? String(values[index]) : whole;
  });
}

// A double as QString::arg(double) writes it: %g with six digits.
export function gFormat(value) {
  if (!Number.isFinite(value)) return Number.isNaN(value) ? 'nan' : value > 0 ? 'inf' : '-inf';
  if (value === 0) return '0';
  const exponent = Math.floor(Math.log10(Math.abs(Number(value.toPrecision(6)))));
  const strip = (s) => (s.includes('.') ? s.replace(/\.?0+$/, '') : s);
  if (exponent < -4 || exponent >= 6) {
    const [mantissa, e] = value.toExponential(5).split('e');
    const power = Math.abs(+e);
    return `${strip(mantissa)}e${+e < 0 ? '-' : '+'}${power < 10 ? '0' : ''}${power}`;
  }
  return strip(value.toFixed(Math.max(0, 5 - exponent)));
}

// The message for `problem` of the file `fileName`; tr(context, source)
// translates, qtTr(english) gives Qt's own text in the page's language.
export function problemMessage(problem, fileName, tr, qtTr) {
  const t = (source) => tr('TLessonFile', source);
  if (problem.kind === 'OutOfRange') return arg(t(OutOfRange), fileName, problem.text, problem.key, problem.low, problem.high);
  let detail = t(Problems[problem.kind] ?? Problems.NotLesson);
  switch (problem.kind) {
    case 'NotJson':
      detail = arg(arg(arg(detail, qtTr(SyntaxTexts[problem.syntax] ?? SyntaxTexts[0])), problem.line), problem.column);
      break;
    case 'NewerVersion':
      detail = arg(arg(detail, gFormat(problem.version)), ReaderVersion);
      break;
    case 'TextNotAccepted':
      detail = arg(detail, problem.text, problem.key);
      break;
    case 'NotText': case 'UnknownParameter': case 'MissingParameter': case 'NumberNotAccepted':
    case 'NeitherTextNorNumber': case 'WindowWithoutOpen': case 'TranslationNotObject':
      detail = arg(detail, problem.key);
      break;
    default:
      break;
  }
  return arg(t(CannotOpen), fileName, detail);
}
