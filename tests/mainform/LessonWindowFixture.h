// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TSaveQuestion.h"
#include "TShapesForm.h"

// A shown main window whose lesson file dialogs and question before losing
// changes are answered by the test, in a folder of its own.
class LessonWindowFixture : public ShownFormFixture {
 protected:
  void SetUp() override {
    QSettings().remove(QStringLiteral("lessons"));
    ShownFormFixture::SetUp();
    Form->SetLessonFileAsker(
        [this](QWidget*, bool save, const QString&, const QString& proposed, const QString&) {
          Asked.push_back({save, proposed});
          return NextFile;
        });
    FPreviousAsker = TSaveQuestion::SetAsker([this](QWidget*, const QString& title) {
      Questions.push_back(title);
      return Answer;
    });
  }

  void TearDown() override {
    ShownFormFixture::TearDown();
    TSaveQuestion::SetAsker(FPreviousAsker);
    QSettings().remove(QStringLiteral("lessons"));
  }

  // A file in the test's folder.
  QString Path(const char* name) const { return Dir.filePath(QString::fromUtf8(name)); }

  // Writes `text` to the file `name` in the test's folder; its path.
  QString WriteFile(const char* name, const QByteArray& text) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return Path(name);
  }

  // The eight fields' texts.
  std::vector<QString> FieldTexts() const {
    std::vector<QString> texts;
    for (const char* name :
         {"NumIO1", "NumIO2", "NumIO3", "NumIO4", "NumIO5", "NumIO6", "NumIO7", "NumIO8"})
      texts.push_back(Find<TNumIO>(name)->text());
    return texts;
  }

  struct TAsked {
    bool Save;
    QString Proposed;
  };

  QTemporaryDir Dir;
  QString NextFile;  // what the file dialog answers
  std::vector<TAsked> Asked;
  TSaveQuestion::TAnswer Answer = TSaveQuestion::TAnswer::Cancel;
  std::vector<QString> Questions;

 private:
  TSaveQuestion::TAsker FPreviousAsker;
};
