// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs speak the window's language, whatever the system's: Qt's
// own dialog, its captions from Qt's catalogue and the sizes and dates of
// its file list in the window's language; the default locale, which the
// readouts use, stays as it was.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

#include "TDialogFileModel.h"
#include "TFileDialog.h"
#include "TLanguage.h"

namespace {

struct TLocaleCase {
  const char* Name;
  const char* Language;
  const char* System;
  const char* Expected;  // the locale's name
};

void PrintTo(const TLocaleCase& c, std::ostream* os) { *os << c.Name; }

class FileDialogLocaleTest : public ::testing::TestWithParam<TLocaleCase> {};

// The system's own formats when it speaks the window's language, else the
// language's own.
TEST_P(FileDialogLocaleTest, SystemsWhenOfTheWindowsLanguageElseTheLanguagesOwn) {
  const TLocaleCase& c = GetParam();
  EXPECT_EQ(TFileDialog::LocaleFor(QString::fromLatin1(c.Language),
                                   QLocale(QString::fromLatin1(c.System)))
                .name(),
            QString::fromLatin1(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Systems, FileDialogLocaleTest,
                         ::testing::Values(TLocaleCase{"PolishOnC", "pl", "C", "pl_PL"},
                                           TLocaleCase{"EnglishOnC", "en", "C", "en_US"},
                                           TLocaleCase{"PolishOnPolish", "pl", "pl_PL", "pl_PL"},
                                           TLocaleCase{"EnglishOnBritish", "en", "en_GB", "en_GB"},
                                           TLocaleCase{"EnglishOnGerman", "en", "de_DE", "en_US"},
                                           TLocaleCase{"PolishOnAmerican", "pl", "en_US", "pl_PL"}),
                         [](const ::testing::TestParamInfo<TLocaleCase>& info) {
                           return std::string(info.param.Name);
                         });

class FileDialogTest : public ::testing::Test {
 protected:
  void TearDown() override { TLanguage::Apply(QStringLiteral("pl")); }

  // The list's size and date texts of `path` in the dialog, once the
  // dialog's file system model has read the folder.
  static std::pair<QString, QString> Listed(QFileDialog& dialog, const QString& path) {
    auto* files = dialog.findChild<QFileSystemModel*>();
    QAbstractProxyModel* list = dialog.proxyModel();
    if (files == nullptr || list == nullptr) return {};
    std::pair<QString, QString> texts;
    const bool read = QTest::qWaitFor(
        [&] {
          const QModelIndex source = files->index(path);
          if (files->size(source) <= 0) return false;
          const QModelIndex name = list->mapFromSource(source);
          texts = {name.siblingAtColumn(TDialogFileModel::SizeColumn).data().toString(),
                   name.siblingAtColumn(TDialogFileModel::TimeColumn).data().toString()};
          return true;
        },
        5000);
    EXPECT_TRUE(read) << "the folder is read";
    return texts;
  }
};

// A file of 1536 bytes last changed on 18 December 2026 at 9:30: "1,50 KiB"
// and "18.12.2026 09:30" in a Polish window, "1.50 KiB" and "12/18/26 9:30
// AM" (or the English system's own) in an English one.
TEST_F(FileDialogTest, ListsSizesAndDatesInTheWindowsLanguage) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("ruch.csv"));
  const QDateTime changed(QDate(2026, 12, 18), QTime(9, 30));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
  }
  const QLocale before;
  for (const char* language : {"pl", "en"}) {
    SCOPED_TRACE(language);
    TLanguage::Apply(QString::fromLatin1(language));
    const QLocale locale = TFileDialog::LocaleFor(QString::fromLatin1(language), QLocale::system());
    ASSERT_EQ(locale.language(),
              QString::fromLatin1(language) == "pl" ? QLocale::Polish : QLocale::English);
    const auto dialog =
        TFileDialog::Make(nullptr, true, QStringLiteral("Zapisz"), path, QStringLiteral("(*.csv)"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->locale(), locale);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), "ruch.csv");
    dialog->show();
    const auto [size, date] = Listed(*dialog, path);
    EXPECT_EQ(size, locale.formattedDataSize(1536));
    EXPECT_EQ(date, locale.toString(changed, QLocale::ShortFormat));
    EXPECT_TRUE(size.contains(QString::fromLatin1(language) == "pl" ? "1,5" : "1.5"))
        << size.toStdString();
    // Qt's own captions come from its catalogue of the window's language.
    EXPECT_EQ(dialog->findChild<QFileSystemModel*>()->headerData(1, Qt::Horizontal).toString(),
              QString::fromLatin1(language) == "pl" ? "Rozmiar" : "Size");
  }
  EXPECT_EQ(QLocale(), before) << "the readouts' locale is left alone";
}

// The whole round: the dialog opens with the name proposed and the filter
// asked for, in the window's language, and gives back the path and the
// filter the user accepted.
TEST_F(FileDialogTest, SaveGivesBackTheAcceptedNameAndFilter) {
  const QTemporaryDir dir;
  TLanguage::Apply(QStringLiteral("en"));
  QString chosen = QStringLiteral("PDF (*.pdf)");
  QString shownName;
  QLocale shownLocale = QLocale::c();
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    shownLocale = dialog->locale();
    QMetaObject::invokeMethod(dialog, "accept");
  });
  // A dialog left open would hang the test: it is closed after a while (by
  // a timer that goes with the test).
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  guard.start(5000);
  const QString path =
      TFileDialog::SaveFileName(nullptr, QStringLiteral("Save image"), dir.filePath("graph.pdf"),
                                QStringLiteral("PNG (*.png);;PDF (*.pdf)"), &chosen);
  EXPECT_EQ(shownName, QStringLiteral("graph.pdf"));
  EXPECT_EQ(shownLocale.language(), QLocale::English);
  EXPECT_EQ(path, QDir(dir.path()).absoluteFilePath(QStringLiteral("graph.pdf")));
  EXPECT_EQ(chosen, QStringLiteral("PDF (*.pdf)"));
}

// Opening: the folder proposed, an existing file to choose.
TEST_F(FileDialogTest, OpenStartsInTheFolderForAnExistingFile) {
  const QTemporaryDir dir;
  const auto dialog = TFileDialog::Make(nullptr, false, QStringLiteral("Otwórz"), dir.path(),
                                        QStringLiteral("Lekcje (*.wavorin)"));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Otwórz"));
}

}  // namespace
