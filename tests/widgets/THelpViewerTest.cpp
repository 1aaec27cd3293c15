// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpContexts.h"
#include "THelpViewer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>

namespace {

// Gives each test a fresh viewer under a plain parent widget, and finds headings and links in the
// loaded document so that tests can compare positions without fixed pixel numbers.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<QWidget>();
    viewer_ = new THelpViewer(owner_.get());  // owned by owner_
  }

  // Top of the heading with the text, in document coordinates, or -1.
  qreal HeadingTop(const QString& text) const {
    for (QTextBlock block = viewer_->document()->begin(); block.isValid(); block = block.next()) {
      // The heading level keeps out ordinary paragraphs with the same words.
      if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) {
        // Document coordinates start at the top of the text, so the result can be compared
        // directly with the vertical scroll bar's value.
        return viewer_->document()->documentLayout()->blockBoundingRect(block).top();
      }
    }
    return -1;
  }

  // Viewport position of the first link to href, or (-1, -1).
  QPoint LinkPosition(const QString& href) const {
    for (QTextBlock block = viewer_->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().anchorHref() == href) {
          QTextCursor cursor(viewer_->document());
          // One past the fragment's start puts the cursor after the link's first character, so the
          // point belongs to the link and not to the text before it.
          cursor.setPosition(fragment.position() + 1);
          // cursorRect is relative to the viewport and thus to the current scroll position; the
          // result is out of date once the view scrolls.
          return viewer_->cursorRect(cursor).center();
        }
      }
    }
    return {-1, -1};
  }

  // Deleting this widget deletes the viewer too, and viewer_ must not be used after that.
  std::unique_ptr<QWidget> owner_;
  THelpViewer* viewer_ = nullptr;
};

TEST(HelpViewerUrl, ContextsWithASectionGetTheirAnchorOthersTheContents) {
  const QString help = QStringLiteral("qrc:/help/index.html");
  for (const int context : help::Sections) {
    EXPECT_EQ(THelpViewer::UrlForContext(context),
              QUrl(help + QStringLiteral("#ctx-") + QString::number(context)))
        << context;
  }
  // Numbers without a section, among them gaps between used ones such as 102 and 103, give the
  // plain address with no anchor.
  for (const int context : {0, -1, 1, 100, 102, 103, 119, 1000}) {
    EXPECT_EQ(THelpViewer::UrlForContext(context), QUrl(help)) << context;
  }
}

// Checks the other half of the link: for context 104 the address ends in #ctx-104, so the file
// needs an element with id="ctx-104".
TEST(HelpViewerResource, HelpFileIsCompiledIntoTheProgram) {
  QFile file(QStringLiteral(":/help/index.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  for (const int context : help::Sections) {
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"ctx-%1\"").arg(context))) << context;
  }
}

struct SectionCase {
  const char* name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const SectionCase& c) { return out << c.name; }
  int context;
  // UTF-8 text that must equal the whole heading, apart from spaces around it.
  const char* heading;
};

// HelpViewerTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HelpViewerSectionTest : public HelpViewerTest,
                              public ::testing::WithParamInterface<SectionCase> {};

// Each context opens the window scrolled to its own heading. The headings
// carry Polish letters, so a wrongly decoded help file fails here too.
TEST_P(HelpViewerSectionTest, OpensScrolledToTheSectionHeading) {
  const SectionCase& row = GetParam();
  viewer_->ShowContext(row.context);
  // Positions are read only once the window is on screen with its real size, since the width
  // decides where the lines wrap.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));

  EXPECT_TRUE(viewer_->isVisible());
  EXPECT_EQ(viewer_->CurrentContext(), row.context);
  const qreal top = HeadingTop(QString::fromUtf8(row.heading));
  ASSERT_GE(top, 0) << "heading not found: " << row.heading;
  const int scroll = viewer_->verticalScrollBar()->value();
  // The heading must lie in the top third of the view; one pixel of slack allows for rounding to
  // the whole-number scroll value. With a scroll of 500 and a viewport 300 high, a top from 499 up
  // to but not including 600 passes.
  EXPECT_GE(top, scroll - 1);
  EXPECT_LT(top, scroll + viewer_->viewport()->height() / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HelpViewerSectionTest,
    ::testing::Values(SectionCase{"Contents", 0, "Wavorin – pomoc"},
                      SectionCase{"Exit", 101, "Koniec"}, SectionCase{"Start", 104, "Start"},
                      SectionCase{"Suspend", 105, "Zatrzymaj"},
                      SectionCase{"Reset", 106, "Resetuj"}, SectionCase{"Index", 107, "Indeks"},
                      SectionCase{"About", 108, "O..."},
                      SectionCase{"Parameters", 109, "Parametry układu i warunki początkowe"},
                      SectionCase{"KeyboardAndCommandLine", 120,
                                  "Klawiatura, czytniki ekranu, wiersz poleceń i licencja"},
                      SectionCase{"Graphs", 110, "Wykresy"}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

TEST_F(HelpViewerTest, UnknownContextOpensTheContentsAtTheTop) {
  viewer_->ShowContext(109);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  // Starting from a scrolled section matters: a view already at the top would pass the check for 0
  // below without having moved.
  ASSERT_GT(viewer_->verticalScrollBar()->value(), 0);

  viewer_->ShowContext(4711);
  // An unknown number is not kept; the viewer reports the contents, 0.
  EXPECT_EQ(viewer_->CurrentContext(), 0);
  EXPECT_EQ(viewer_->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(viewer_->isVisible());
}

TEST_F(HelpViewerTest, ReopeningTheSameSectionScrollsBackToIt) {
  viewer_->ShowContext(109);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  const int atSection = viewer_->verticalScrollBar()->value();
  ASSERT_GT(atSection, 0);
  // Scrolls away by hand, which leaves the current context at 109. Asking for 109 again must still
  // scroll, although the section has not changed.
  viewer_->verticalScrollBar()->setValue(0);

  viewer_->ShowContext(109);
  EXPECT_EQ(viewer_->verticalScrollBar()->value(), atSection);

  viewer_->ShowContext(0);
  // The same check for the contents, whose address has no anchor to scroll to.
  viewer_->verticalScrollBar()->setValue(atSection);
  viewer_->ShowContext(0);
  EXPECT_EQ(viewer_->verticalScrollBar()->value(), 0);
}

TEST_F(HelpViewerTest, IsANonModalTopLevelWindowOwnedByTheMainWindow) {
  viewer_->ShowContext(0);
  EXPECT_TRUE(viewer_->isWindow());
  EXPECT_EQ(viewer_->parentWidget(), owner_.get());
  EXPECT_FALSE(viewer_->isModal());
  EXPECT_FALSE(viewer_->windowTitle().isEmpty());

  // A QPointer turns null when its object is deleted, so it can show that the parent took the
  // viewer with it without touching the deleted viewer.
  const QPointer<THelpViewer> watched(viewer_);
  owner_.reset();
  EXPECT_TRUE(watched.isNull());
}

TEST_F(HelpViewerTest, LinksOpenSectionsAndAltArrowsGoBackAndForward) {
  viewer_->ShowContext(0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  const QPoint link = LinkPosition(QStringLiteral("#ctx-104"));
  // LinkPosition gives -1 when the link is missing; stopping here avoids a click outside the
  // viewport.
  ASSERT_GE(link.x(), 0);

  // The click goes to the viewport because that is the widget LinkPosition measures in.
  QTest::mouseClick(viewer_->viewport(), Qt::LeftButton, Qt::NoModifier, link);
  EXPECT_EQ(viewer_->CurrentContext(), 104);

  // Back and forward must update CurrentContext too, not just the page shown.
  QTest::keyClick(viewer_, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer_->CurrentContext(), 0);
  QTest::keyClick(viewer_, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(viewer_->CurrentContext(), 104);
}

}  // namespace
