// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "NumberGrammar.h"

namespace {

using nlohmann::json;
using TKind = TLessonProblem::TKind;
using TSyntax = TLessonProblem::TSyntax;

// A problem found while reading: ends the reading at once.
struct TFound {
  TLessonProblem Problem;
};

[[noreturn]] void Fail(TKind kind, std::string key = {}, std::string text = {}) {
  TLessonProblem problem;
  problem.Kind = kind;
  problem.Key = std::move(key);
  problem.Text = std::move(text);
  throw TFound{std::move(problem)};
}

// The line and column (both from 1, the column in characters) of the
// character before `offset`, where the parser stopped: it reports the offset
// just past the character it could not take.
std::pair<int, int> LineAndColumn(std::string_view bytes, std::size_t offset) {
  offset = offset == 0 ? 0 : std::min(offset - 1, bytes.size());
  const std::string_view before = bytes.substr(0, offset);
  const int line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
  const std::size_t lastBreak = before.rfind('\n');
  const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  // Characters: every byte that does not continue a UTF-8 sequence.
  int column = 1;
  for (std::size_t i = lineStart; i < offset; ++i)
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) ++column;
  return {line, column};
}

[[noreturn]] void FailSyntax(std::string_view bytes, TSyntax syntax, std::size_t offset) {
  TLessonProblem problem;
  problem.Kind = TKind::NotJson;
  problem.Syntax = syntax;
  std::tie(problem.Line, problem.Column) = LineAndColumn(bytes, offset);
  throw TFound{std::move(problem)};
}

// Walks the bytes for the parser and remembers how far it has read.
class TCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TCountingIterator() = default;
  TCountingIterator(const char* at, const char** furthest) : FAt(at), FFurthest(furthest) {}
  reference operator*() const { return *FAt; }
  TCountingIterator& operator++() {
    ++FAt;
    if (FFurthest != nullptr && FAt > *FFurthest) *FFurthest = FAt;
    return *this;
  }
  TCountingIterator operator++(int) {
    TCountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const TCountingIterator& a, const TCountingIterator& b) {
    return a.FAt == b.FAt;
  }

 private:
  const char* FAt = nullptr;
  const char** FFurthest = nullptr;
};

// Builds the document as the library's own builder does, refuses nesting
// deeper than MaxDepth and keeps what went wrong, with where.
class TDocumentBuilder {
 public:
  explicit TDocumentBuilder(json& root) : FBuilder(root, false) {}

  bool null() { return FBuilder.null(); }
  bool boolean(bool value) { return FBuilder.boolean(value); }
  bool number_integer(json::number_integer_t value) { return FBuilder.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return FBuilder.number_unsigned(value); }
  bool number_float(json::number_float_t value, const std::string& text) {
    return FBuilder.number_float(value, text);
  }
  bool string(std::string& value) { return FBuilder.string(value); }
  bool binary(json::binary_t& value) { return FBuilder.binary(value); }
  bool start_object(std::size_t size) { return Deeper(true) && FBuilder.start_object(size); }
  bool key(std::string& value) { return FBuilder.key(value); }
  bool end_object() {
    FOpen.pop_back();
    return FBuilder.end_object();
  }
  bool start_array(std::size_t size) { return Deeper(false) && FBuilder.start_array(size); }
  bool end_array() {
    FOpen.pop_back();
    return FBuilder.end_array();
  }
  bool parse_error(std::size_t position, const std::string& /*lastRead*/,
                   const nlohmann::detail::exception& error) {
    FPosition = position;
    FErrorId = error.id;
    FMessage = error.what();
    return false;
  }

  bool TooDeep() const { return FOpen.size() > static_cast<std::size_t>(TLessonReader::MaxDepth); }
  // Whether the innermost object or array left open is an object, an array,
  // or there is none.
  bool InObject() const { return !FOpen.empty() && FOpen.back(); }
  bool InArray() const { return !FOpen.empty() && !FOpen.back(); }
  int ErrorId() const { return FErrorId; }
  std::size_t Position() const { return FPosition; }
  const std::string& Message() const { return FMessage; }

 private:
  bool Deeper(bool object) {
    FOpen.push_back(object);
    return !TooDeep();
  }

  nlohmann::detail::json_sax_dom_parser<json> FBuilder;
  std::vector<bool> FOpen;  // the objects (true) and arrays open, outermost first
  int FErrorId = 0;
  std::size_t FPosition = 0;
  std::string FMessage;
};

bool Says(const std::string& message, const char* what) {
  return message.find(what) != std::string::npos;
}

// What the parser's complaint means, in the parser-neutral kinds.
TSyntax SyntaxOf(const TDocumentBuilder& builder) {
  const std::string& message = builder.Message();
  if (Says(message, "ill-formed UTF-8")) return TSyntax::IllegalUtf8String;
  if (Says(message, "missing closing quote")) return TSyntax::UnterminatedString;
  if (Says(message, "invalid string")) return TSyntax::IllegalEscapeSequence;
  if (Says(message, "invalid number")) return TSyntax::IllegalNumber;
  if (Says(message, "; expected end of input")) return TSyntax::GarbageAtEnd;
  if (Says(message, "invalid literal")) return TSyntax::IllegalValue;
  if (!Says(message, "unexpected end of input")) {
    if (Says(message, "expected ':'")) return TSyntax::MissingNameSeparator;
    // A comma followed by the end of an object or array.
    if ((Says(message, "unexpected '}'") || Says(message, "unexpected ']'")) &&
        (Says(message, "expected string literal") || Says(message, "or a literal")))
      return TSyntax::MissingObject;
    if (builder.InArray() && Says(message, "expected ']'")) return TSyntax::MissingValueSeparator;
  }
  if (builder.InObject()) return TSyntax::UnterminatedObject;
  if (builder.InArray()) return TSyntax::UnterminatedArray;
  return TSyntax::IllegalValue;
}

// A lesson written by hand may hold a tab or a line break inside a text,
// where JSON wants it escaped; such a file has always been read, with the
// character as it is. The text with every control character inside a
// string escaped (\u00xx), and the offsets in `bytes` of those characters.
struct TEscaped {
  std::string Text;
  std::vector<std::size_t> At;
};

TEscaped EscapeControlsInStrings(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  TEscaped escaped;
  bool inString = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!inString) {
      inString = byte == '"';
    } else if (byte == '\\') {
      ++i;  // the escaped character, whatever it is
    } else if (byte == '"') {
      inString = false;
    } else if (byte < 0x20) {
      escaped.At.push_back(i);
    }
  }
  if (escaped.At.empty()) return escaped;
  escaped.Text.reserve(bytes.size() + 5 * escaped.At.size());
  std::size_t from = 0;
  for (const std::size_t at : escaped.At) {
    escaped.Text.append(bytes.substr(from, at - from));
    const auto byte = static_cast<unsigned char>(bytes[at]);
    escaped.Text += "\\u00";
    escaped.Text += Hex[byte >> 4];
    escaped.Text += Hex[byte & 0xF];
    from = at + 1;
  }
  escaped.Text.append(bytes.substr(from));
  return escaped;
}

// The offset in the original text of `offset` (just past a character) in
// the escaped one: an escape counts as the one character it stands for.
std::size_t OriginalOffset(const std::vector<std::size_t>& at, std::size_t offset) {
  std::size_t shift = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const std::size_t start = at[i] + 5 * i;  // where the escape begins
    if (offset <= start) break;
    if (offset < start + 6) return at[i] + 1;
    shift += 5;
  }
  return offset - shift;
}

// The whole document in `bytes`, an object or an array.
json ParseDocument(std::string_view original) {
  const TEscaped escaped = EscapeControlsInStrings(original);
  const std::string_view bytes = escaped.At.empty() ? original : std::string_view(escaped.Text);
  const auto refuse = [&original, &escaped](TSyntax syntax, std::size_t offset) {
    FailSyntax(original, syntax, OriginalOffset(escaped.At, offset));
  };
  json root;
  TDocumentBuilder builder(root);
  const char* furthest = bytes.data();
  const TCountingIterator first(bytes.data(), &furthest);
  const TCountingIterator last(bytes.data() + bytes.size(), nullptr);
  if (json::sax_parse(first, last, &builder)) {
    if (root.is_object() || root.is_array()) return root;
    // A lone value is no document: where it starts.
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    refuse(TSyntax::IllegalValue, start == std::string_view::npos ? 1 : start + 1);
  }
  if (builder.TooDeep())
    refuse(TSyntax::DeepNesting, static_cast<std::size_t>(furthest - bytes.data()));
  // A number too large for a double.
  if (builder.ErrorId() == 406) refuse(TSyntax::IllegalNumber, builder.Position());
  // The parser reports the offset just past the character it could not
  // take, except in a number or a string, and at the end of the text, where
  // it has read one character more.
  const std::string& message = builder.Message();
  const bool pastIt = (Says(message, "invalid ") && !Says(message, "invalid literal")) ||
                      Says(message, "end of input");
  refuse(SyntaxOf(builder), builder.Position() - (pastIt ? 1 : 0));
  return root;  // not reached: refuse throws
}

std::string TextOf(const json& value, const char* key) {
  if (!value.is_string()) Fail(TKind::NotText, key);
  return value.get<std::string>();
}

// The text of a parameter: a text of the grammar, or a JSON number as its
// shortest text.
std::string ParameterText(const json& value, const std::string& key) {
  std::string text;
  if (value.is_number()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(TKind::NumberNotAccepted, key);
    text = ShortestNumIOText(number);
  } else if (value.is_string()) {
    text = value.get<std::string>();
  } else {
    Fail(TKind::NeitherTextNorNumber, key);
  }
  if (!ParseNumIOText(text)) Fail(TKind::TextNotAccepted, key, text);
  return text;
}

TLesson::TWindowState WindowState(const json& windows, const char* name) {
  const auto window = windows.find(name);
  if (window == windows.end()) return TLesson::TWindowState::Unnamed;
  if (!window->is_object()) Fail(TKind::WindowWithoutOpen, name);
  const auto open = window->find("open");
  if (open == window->end() || !open->is_boolean()) Fail(TKind::WindowWithoutOpen, name);
  return open->get<bool>() ? TLesson::TWindowState::Open : TLesson::TWindowState::Closed;
}

// A value outside its field's range is refused, as the field refuses it
// when typed; the file is refused whole.
void CheckRanges(const TLesson& lesson) {
  const TOscillatorParameters values = lesson.Parameters();
  for (std::size_t i = 0; i < TParameterTable::Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    const auto value = static_cast<double>(values.*row.Member);
    if (value < row.RangeLow || value > row.RangeHigh) {
      TLessonProblem problem;
      problem.Kind = TKind::OutOfRange;
      problem.Key = row.Key;
      problem.Text = lesson.Texts[i];
      problem.Low = ShortestNumIOText(row.RangeLow);
      problem.High = ShortestNumIOText(row.RangeHigh);
      throw TFound{std::move(problem)};
    }
  }
}

TLesson ReadLesson(std::string_view bytes) {
  if (bytes.size() > TLessonReader::MaxSize) Fail(TKind::TooLarge);
  const json root = ParseDocument(bytes);
  if (!root.is_object()) Fail(TKind::NotLesson);
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != TLessonReader::Format)
    Fail(TKind::NotLesson);
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number() ||
      version->get<double>() != std::floor(version->get<double>()) || version->get<double>() < 1)
    Fail(TKind::BadVersion);
  if (version->get<double>() > TLessonReader::Version) {
    TLessonProblem problem;
    problem.Kind = TKind::NewerVersion;
    problem.Version = version->get<double>();
    throw TFound{std::move(problem)};
  }

  TLesson lesson;
  lesson.Json = root;
  if (root.contains("title")) lesson.Title = TextOf(root["title"], "title");
  if (root.contains("description")) lesson.Description = TextOf(root["description"], "description");

  const auto parameters = root.find("parameters");
  if (parameters == root.end() || !parameters->is_object()) Fail(TKind::NoParameters);
  for (const auto& [key, value] : parameters->items()) {
    if (std::find(TLesson::ParameterKeys.begin(), TLesson::ParameterKeys.end(), key) ==
        TLesson::ParameterKeys.end())
      Fail(TKind::UnknownParameter, key);
  }
  for (std::size_t i = 0; i < TLesson::ParameterKeys.size(); ++i) {
    const std::string key = TLesson::ParameterKeys[i];
    const auto value = parameters->find(key);
    if (value == parameters->end()) Fail(TKind::MissingParameter, key);
    lesson.Texts[i] = ParameterText(*value, key);
  }

  if (root.contains("windows")) {
    const json& windows = root["windows"];
    if (!windows.is_object()) Fail(TKind::WindowsNotObject);
    lesson.Graphs = WindowState(windows, "graphs");
    lesson.Resonance = WindowState(windows, "resonance");
    if (lesson.Graphs != TLesson::TWindowState::Unnamed && windows["graphs"].contains("tab"))
      lesson.GraphsTab = TextOf(windows["graphs"]["tab"], "tab");
  }

  if (root.contains("translations")) {
    const json& translations = root["translations"];
    if (!translations.is_object()) Fail(TKind::TranslationsNotObject);
    // Every language's texts are read, whichever the window shows: the
    // window switches between them, and a save writes all of them back.
    for (const auto& [language, texts] : translations.items()) {
      if (!texts.is_object()) Fail(TKind::TranslationNotObject, language);
      TLessonTexts& translation = lesson.Translations[language];
      if (texts.contains("title")) translation.Title = TextOf(texts["title"], "title");
      if (texts.contains("description"))
        translation.Description = TextOf(texts["description"], "description");
    }
  }
  CheckRanges(lesson);
  return lesson;
}

}  // namespace

std::variant<TLesson, TLessonProblem> TLessonReader::Read(std::string_view bytes) {
  try {
    return ReadLesson(bytes);
  } catch (TFound& found) {
    return std::move(found.Problem);
  }
}
