// SPDX-License-Identifier: GPL-3.0-or-later
// The program's rule for the access keys of a menu's captions.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "AccessKeys.h"
#include "TTempo.h"

namespace {

TEST(AccessKeysTest, KeepsFreeMarksAndGivesOthersTheirFirstFreeLetter) {
  const struct {
    QStringList Captions;
    QStringList Shown;
  } cases[] = {
      {{"&Program", "Ruch", "&Pomoc"}, {"&Program", "&Ruch", "P&omoc"}},
      {{"Start", "Zatrzymaj", "Resetuj"}, {"&Start", "&Zatrzymaj", "&Resetuj"}},
      {{"Start", "Stop", "Stos"}, {"&Start", "S&top", "St&os"}},
      {{"&a", "&A"}, {"&a", "A"}},
      {{"R&&D", "x1", "..."}, {"&R&&D", "&x1", "..."}},
      {{"żółw", "Żaba"}, {"&żółw", "Ż&aba"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AssignAccessKeys(c.Captions), c.Shown) << c.Captions.join('|').toStdString();
}

// The tempos' captions are written as a keyboard types them, so that the
// rule gives them the digits: 1, 2, 4 and 0.
TEST(AccessKeysTest, TemposGetTheirDigits) {
  QStringList captions;
  for (const char* caption : TTempo::Captions) captions << QString::fromUtf8(caption);
  EXPECT_EQ(AssignAccessKeys(captions),
            (QStringList{QStringLiteral("&1×"), QStringLiteral("1/&2×"), QStringLiteral("1/&4×"),
                         QStringLiteral("1/1&0×")}));
}

// A menu bar: the bar's menus are one list, each menu's items (a submenu's
// title among them) another, and a separator takes no key and keeps no
// caption.
TEST(AccessKeysTest, EachMenuOfABarIsAListOfItsOwn) {
  QMenuBar bar;
  QMenu* file = bar.addMenu(QStringLiteral("Plik"));
  QMenu* help = bar.addMenu(QStringLiteral("Pomoc"));
  QAction* save = file->addAction(QStringLiteral("Zapisz"));
  QAction* separator = file->addSeparator();
  QMenu* language = file->addMenu(QStringLiteral("Język"));
  QAction* close = file->addAction(QStringLiteral("Zamknij"));
  QAction* polish = language->addAction(QStringLiteral("Polski"));
  QAction* index = help->addAction(QStringLiteral("Indeks"));
  AssignAccessKeys(bar);
  EXPECT_EQ(file->title(), "&Plik");
  EXPECT_EQ(help->title(), "P&omoc");
  EXPECT_EQ(save->text(), "&Zapisz");
  EXPECT_EQ(separator->text(), "");
  EXPECT_EQ(language->title(), "&Język");
  EXPECT_EQ(close->text(), "Z&amknij");
  EXPECT_EQ(polish->text(), "&Polski");
  EXPECT_EQ(index->text(), "&Indeks");
  // Keyed again, the captions stay as they are.
  AssignAccessKeys(bar);
  EXPECT_EQ(help->title(), "P&omoc");
  EXPECT_EQ(close->text(), "Z&amknij");
}

}  // namespace
