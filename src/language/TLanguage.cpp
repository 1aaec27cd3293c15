// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <array>
#include <map>
#include <memory>

namespace {

const QString kSettingsKey = QStringLiteral("language");
const QString kPolish = QStringLiteral("pl");
const QString kEnglish = QStringLiteral("en");

// The languages the program speaks, the default first: the code and the
// language's name in itself. A language added here needs its catalogue
// (translations/) and its help page (HelpUrl).
struct TKnownLanguage {
  QString Code;
  QString Name;
};
const std::array<TKnownLanguage, 2> kLanguages = {
    TKnownLanguage{kPolish, QStringLiteral("Polski")},
    TKnownLanguage{kEnglish, QStringLiteral("English")}};

// The program's catalogue for a language, loaded once; the Polish one holds
// only the plural forms of texts with "%n".
QTranslator* Catalogue(const QString& code) {
  static std::map<QString, std::unique_ptr<QTranslator>> loaded;
  auto found = loaded.find(code);
  if (found == loaded.end()) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/wavorin_%1.qm").arg(code))) translator.reset();
    found = loaded.emplace(code, std::move(translator)).first;
  }
  return found->second.get();
}

// Qt's own texts for a language (Debian's qt6-translations-l10n); none for
// English, which is Qt's own.
QTranslator* QtTexts(const QString& code) {
  static std::map<QString, std::unique_ptr<QTranslator>> loaded;
  auto found = loaded.find(code);
  if (found == loaded.end()) {
    auto translator = std::make_unique<QTranslator>();
    if (code == kEnglish ||
        !translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      translator.reset();
    found = loaded.emplace(code, std::move(translator)).first;
  }
  return found->second.get();
}

QString& CurrentCode() {
  static QString code = kPolish;
  return code;
}

std::unique_ptr<QSettings> Settings() {
  if (QCoreApplication::instance() != nullptr) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(QStringLiteral("Wavorin"), QStringLiteral("Wavorin"));
}

}  // namespace

const QStringList& TLanguage::Codes() {
  static const QStringList codes = [] {
    QStringList all;
    for (const TKnownLanguage& language : kLanguages) all.append(language.Code);
    return all;
  }();
  return codes;
}

bool TLanguage::Known(const QString& code) { return Codes().contains(code); }

QString TLanguage::Name(const QString& code) {
  for (const TKnownLanguage& language : kLanguages)
    if (language.Code == code) return language.Name;
  return {};
}

QString TLanguage::Choose(const QString& commandLine, const QString& remembered,
                          const QStringList& uiLanguages) {
  if (Known(commandLine)) return commandLine;
  if (Known(remembered)) return remembered;
  return ForSystem(uiLanguages);
}

QString TLanguage::ForSystem(const QStringList& uiLanguages) {
  bool someLanguage = false;
  for (const QString& language : uiLanguages) {
    // "en-GB", "en_US", "pl-PL", "pl", "de-DE"; "C" and "POSIX" name no
    // language at all.
    const QString code =
        language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (Known(code)) return code;
    if (!code.isEmpty() && code != QLatin1String("c") && code != QLatin1String("posix"))
      someLanguage = true;
  }
  // A user of another language more likely reads English than Polish.
  return someLanguage ? kEnglish : kPolish;
}

QString TLanguage::Remembered() {
  const QString code = Settings()->value(kSettingsKey).toString();
  return Known(code) ? code : QString();
}

void TLanguage::Remember(const QString& code) {
  if (Known(code)) Settings()->setValue(kSettingsKey, code);
}

QString TLanguage::Current() { return CurrentCode(); }

void TLanguage::Apply(const QString& code) {
  if (!Known(code)) return;
  for (const QString& other : Codes()) {
    if (other == code) continue;
    if (QTranslator* texts = Catalogue(other)) QCoreApplication::removeTranslator(texts);
    if (QTranslator* texts = QtTexts(other)) QCoreApplication::removeTranslator(texts);
  }
  CurrentCode() = code;
  // Installing sends LanguageChange; with nothing to install (English has no
  // Qt catalogue) the windows still hear of the change.
  bool told = false;
  if (QTranslator* texts = QtTexts(code)) told |= QCoreApplication::installTranslator(texts);
  if (QTranslator* texts = Catalogue(code)) told |= QCoreApplication::installTranslator(texts);
  if (!told && QCoreApplication::instance() != nullptr) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
}

void TLanguage::Switch(const QString& code) {
  Apply(code);
  Remember(code);
}

QString TLanguage::Translate(const QString& code, const char* context, const char* source, int n) {
  QString text;
  if (QTranslator* texts = Catalogue(code)) text = texts->translate(context, source, nullptr, n);
  if (text.isEmpty()) text = QString::fromUtf8(source);
  if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
  return text;
}

QString TLanguage::HelpUrl() {
  return CurrentCode() == kEnglish ? QStringLiteral("qrc:/help/index_en.html")
                                   : QStringLiteral("qrc:/help/index.html");
}
