// SPDX-License-Identifier: GPL-3.0-or-later
// The program's rule for the access keys of a menu's captions.
#include <gtest/gtest.h>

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

}  // namespace
