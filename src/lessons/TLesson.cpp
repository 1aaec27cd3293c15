// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLesson.h"

#include "NumberGrammar.h"

// Converts between the lesson's texts and numbers, pairing Texts[i] with ParameterMembers[i] both
// ways, and finds translated texts, falling back on the lesson's own. A text that does not parse
// reads as 0.0.
TOscillatorParameters TLesson::Parameters() const {
  TOscillatorParameters parameters;
  for (std::size_t i = 0; i < Texts.size(); ++i)
    parameters.*ParameterMembers[i] = ParseNumIOText(Texts[i]).value_or(0.0);
  return parameters;
}

void TLesson::SetParameters(const TOscillatorParameters& parameters) {
  for (std::size_t i = 0; i < Texts.size(); ++i)
    Texts[i] = ShortestNumIOText(static_cast<double>(parameters.*ParameterMembers[i]));
}

const std::string& TLesson::TitleIn(const std::string& language) const {
  const auto found = Translations.find(language);
  return found != Translations.end() && found->second.Title ? *found->second.Title : Title;
}

// A translation without a description gives the empty key, so an edit made under it changes the
// lesson's own text.
std::string TLesson::DescriptionKey(const std::string& language) const {
  const auto found = Translations.find(language);
  return found != Translations.end() && found->second.Description ? language : std::string();
}

const std::string& TLesson::DescriptionAt(const std::string& key) const {
  if (key.empty()) return Description;
  const auto found = Translations.find(key);
  return found != Translations.end() && found->second.Description ? *found->second.Description
                                                                  : Description;
}

// A language not yet in Translations gets a new entry here.
void TLesson::SetDescriptionAt(const std::string& key, const std::string& markdown) {
  if (key.empty())
    Description = markdown;
  else
    Translations[key].Description = markdown;
}
