// The application's error box and the seam that replaces it in tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "TErrorBox.h"

namespace {

TEST(TErrorBoxTest, ShowsAModalStopBoxWithTheApplicationCaption) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Queued before Show, which blocks while the box is open. The box is read from within its event
  // loop, and accept() then closes it so that Show can return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->accept();
  });
  TErrorBox::Show("Floating point overflow");
  EXPECT_EQ(title, "Wavorin");
  EXPECT_EQ(text, "Floating point overflow");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(TErrorBoxTest, AReporterReplacesTheBoxUntilRestored) {
  std::vector<QString> seen;
  // SetReporter hands back the reporter it replaces. The new one refers to the local vector, so it
  // must be taken out again before the test ends.
  const TErrorBox::TReporter previous =
      TErrorBox::SetReporter([&](const QString& message) { seen.push_back(message); });
  TErrorBox::Show("first");
  TErrorBox::Show("second");
  const TErrorBox::TReporter mine = TErrorBox::SetReporter(previous);
  EXPECT_EQ(seen, (std::vector<QString>{"first", "second"}));
  // Restoring returned the test's own reporter, not an empty one.
  EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
