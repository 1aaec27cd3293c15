// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "TErrorBox.h"
#include "TShapesForm.h"

// A shown main window whose error box is replaced by a list of the messages
// it would have shown.
class ShownFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrevious = TErrorBox::SetReporter([this](const QString& m) { Errors.push_back(m); });
    Form = std::make_unique<TShapesForm>();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  // The window's control of that object name and kind; a test failure when
  // there is none.
  template <class T>
  T* Find(const char* name) const {
    T* control = Form->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
  }

  void TearDown() override {
    Form.reset();
    TErrorBox::SetReporter(FPrevious);
  }

  std::unique_ptr<TShapesForm> Form;
  std::vector<QString> Errors;

 private:
  TErrorBox::TReporter FPrevious;
};
