// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonWriter.h"

#include "IndentedJson.h"
#include "TLessonReader.h"

namespace {

using nlohmann::json;

// The object at `key` of `parent`, or an empty one where there is none.
json ObjectAt(const json& parent, const std::string& key) {
  const auto found = parent.find(key);
  // A value of another type under `key` counts as none: the callers then write over it instead of
  // setting keys inside it, which the JSON library would answer with an exception.
  return found != parent.end() && found->is_object() ? *found : json::object();
}

}  // namespace

std::string TLessonWriter::Bytes(const TLesson& lesson) {
  // Starting from Json is what carries unknown keys through.
  json root = lesson.Json.is_object() ? lesson.Json : json::object();
  root["format"] = TLessonReader::Format;
  root["version"] = TLessonReader::Version;
  root["title"] = lesson.Title;
  root["description"] = lesson.Description;
  if (!lesson.Translations.empty()) {
    json translations = ObjectAt(root, "translations");
    for (const auto& [language, texts] : lesson.Translations) {
      // Starts from the entry already there, so its unknown keys stay, as do languages that
      // Translations does not hold.
      json entry = ObjectAt(translations, language);
      if (texts.Title) entry["title"] = *texts.Title;
      if (texts.Description) entry["description"] = *texts.Description;
      translations[language] = std::move(entry);
    }
    root["translations"] = std::move(translations);
  }
  // Built from empty, unlike the other objects: nothing of Json's own "parameters" survives.
  // Texts[i] goes under ParameterKeys[i], so both must keep the same order.
  json parameters = json::object();
  for (std::size_t i = 0; i < TLesson::ParameterKeys.size(); ++i)
    parameters[TLesson::ParameterKeys[i]] = lesson.Texts[i];
  root["parameters"] = std::move(parameters);

  json windows = ObjectAt(root, "windows");
  const auto put = [&windows](const char* name, TLesson::TWindowState state,
                              const std::string& tab) {
    // An Unnamed window keeps whatever Json says of it, and gets no entry if Json has none.
    if (state == TLesson::TWindowState::Unnamed) return;
    json window = ObjectAt(windows, name);
    window["open"] = state == TLesson::TWindowState::Open;
    if (!tab.empty()) window["tab"] = tab;
    windows[name] = std::move(window);
  };
  put("graphs", lesson.Graphs, lesson.GraphsTab);
  put("resonance", lesson.Resonance, std::string());
  // Must follow both calls of `put`, which fill `windows` by reference.
  if (!windows.empty()) root["windows"] = std::move(windows);
  return IndentedJson(root);
}
