// SPDX-License-Identifier: GPL-3.0-or-later
// The helps name the program's commands as the window shows them: each step
// of a menu path in bold ("View → Graphs") and each command with an ellipsis
// is a caption of the language's catalogue, and the English help names no command, window or tab by
// its Polish caption, in bold or in a link.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// The texts of the English catalogue: the Polish sources, their English
// translations, and the sources whose translation differs (a caption left
// in Polish would be one of them), all without their access-key marks.
struct TCatalogue {
  QSet<QString> Polish;
  QSet<QString> English;
  QSet<QString> PolishOnly;
};

QString Caption(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

TCatalogue ReadCatalogue() {
  TCatalogue catalogue;
  QFile file(QStringLiteral(WAVORIN_EN_TS));
  if (!file.open(QIODevice::ReadOnly)) return catalogue;
  QXmlStreamReader xml(&file);
  QString source;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = Caption(xml.readElementText());
    } else if (xml.name() == QLatin1String("translation")) {
      const QString english = Caption(xml.readElementText());
      catalogue.Polish.insert(source);
      catalogue.English.insert(english);
      if (english != source) catalogue.PolishOnly.insert(source);
    }
  }
  return catalogue;
}

// The bold texts and the links' texts of a help page (where it names
// commands, windows and tabs) as plain text, without quotation marks.
QStringList NamedTexts(const QString& page) {
  QFile file(page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  static const QRegularExpression bold(QStringLiteral("<(b|a)\\b[^>]*>(.*?)</\\1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  QStringList texts;
  for (auto it = bold.globalMatch(html); it.hasNext();) {
    QString text = it.next().captured(2);
    text.remove(tag);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.remove(QRegularExpression(QStringLiteral("[“”„]")));
    texts.append(text.simplified());
  }
  return texts;
}

// The steps of the menu paths, and the commands with an ellipsis, that
// `captions` lacks.
QStringList UnknownSteps(const QStringList& bold, const QSet<QString>& captions) {
  QStringList unknown;
  for (const QString& text : bold) {
    // A menu path, or a command that asks for more ("Save image (PNG, PDF)…").
    if (!text.contains(QStringLiteral("→")) && !text.endsWith(QStringLiteral("…")) &&
        !text.endsWith(QStringLiteral("...")))
      continue;
    for (const QString& step : text.split(QStringLiteral("→")))
      if (!captions.contains(step.trimmed())) unknown.append(text + QStringLiteral(": ") + step);
  }
  return unknown;
}

TEST(HelpCaptionsTest, MenuPathsAreTheCaptionsOfTheirLanguage) {
  const TCatalogue catalogue = ReadCatalogue();
  ASSERT_FALSE(catalogue.English.isEmpty());
  const QStringList english = NamedTexts(QStringLiteral(":/help/index_en.html"));
  const QStringList polish = NamedTexts(QStringLiteral(":/help/index.html"));
  ASSERT_FALSE(english.isEmpty());
  ASSERT_FALSE(polish.isEmpty());
  const QStringList unknownEnglish = UnknownSteps(english, catalogue.English);
  EXPECT_TRUE(unknownEnglish.isEmpty()) << unknownEnglish.join(QStringLiteral("; ")).toStdString();
  const QStringList unknownPolish = UnknownSteps(polish, catalogue.Polish);
  EXPECT_TRUE(unknownPolish.isEmpty()) << unknownPolish.join(QStringLiteral("; ")).toStdString();
}

TEST(HelpCaptionsTest, EnglishHelpNamesNoCommandInPolish) {
  const TCatalogue catalogue = ReadCatalogue();
  ASSERT_FALSE(catalogue.PolishOnly.isEmpty());
  QStringList polish;
  for (const QString& text : NamedTexts(QStringLiteral(":/help/index_en.html"))) {
    for (const QString& step : text.split(QStringLiteral("→")))
      if (catalogue.PolishOnly.contains(step.trimmed())) polish.append(text);
  }
  EXPECT_TRUE(polish.isEmpty()) << polish.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
