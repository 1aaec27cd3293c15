// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLesson.h"

#include "NumberGrammar.h"

TOscillatorParameters TLesson::Parameters() const {
  TOscillatorParameters parameters;
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    const QByteArray utf8 = Texts[i].toUtf8();
    const auto value = ParseNumIOText(std::string_view(utf8.constData(), utf8.size()));
    parameters.*ParameterMembers[i] = value.value_or(0.0);
  }
  return parameters;
}

void TLesson::SetParameters(const TOscillatorParameters& parameters) {
  for (std::size_t i = 0; i < Texts.size(); ++i)
    Texts[i] = QString::fromStdString(
        ShortestNumIOText(static_cast<double>(parameters.*ParameterMembers[i])));
}

QString TLesson::TitleIn(const QString& language) const {
  const auto found = Translations.find(language);
  return found != Translations.end() && found->second.Title ? *found->second.Title : Title;
}

QString TLesson::DescriptionKey(const QString& language) const {
  const auto found = Translations.find(language);
  return found != Translations.end() && found->second.Description ? language : QString();
}

QString TLesson::DescriptionAt(const QString& key) const {
  if (key.isEmpty()) return Description;
  const auto found = Translations.find(key);
  return found != Translations.end() && found->second.Description ? *found->second.Description
                                                                  : Description;
}

void TLesson::SetDescriptionAt(const QString& key, const QString& markdown) {
  if (key.isEmpty())
    Description = markdown;
  else
    Translations[key].Description = markdown;
}
