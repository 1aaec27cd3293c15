// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpContexts.h"
#include "HelpViewerFixture.h"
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

// Checks how a context number becomes an address in the built-in help page, and how the viewer
// moves between those addresses. The first two tests need no window: they match the addresses
// against the anchors in the page itself. The others show the viewer and read its current context
// and scroll position, waiting for the window to be exposed before they rely on its layout.
TEST_F(HelpViewerTest, ContextsWithASectionGetTheirAnchorOthersTheContents) {
  const QString help = QStringLiteral("qrc:/help/index.html");
  for (const int context : help::Sections) {
    EXPECT_EQ(THelpViewer::UrlForContext(context),
              QUrl(help + QStringLiteral("#ctx-") + QString::number(context)))
        << context;
  }
  // Context 0 is the contents page itself, so like the numbers that have no section it gets the
  // bare address without an anchor.
  for (const int context : {0, -1, 1, 100, 102, 103, 119, 1000}) {
    EXPECT_EQ(THelpViewer::UrlForContext(context), QUrl(help)) << context;
  }
}

TEST_F(HelpViewerTest, HelpFileIsCompiledIntoTheProgram) {
  QFile file(QStringLiteral(":/help/index.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  for (const int context : help::Sections) {
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"ctx-%1\"").arg(context))) << context;
  }
}

TEST_F(HelpViewerTest, UnknownContextOpensTheContentsAtTheTop) {
  viewer_->ShowContext(109);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  // The view has to be scrolled away first, or the 0 expected below would prove nothing.
  ASSERT_GT(viewer_->verticalScrollBar()->value(), 0);

  // The unknown number is not kept: the viewer reports context 0 afterwards, not 4711.
  viewer_->ShowContext(4711);
  EXPECT_EQ(viewer_->CurrentContext(), 0);
  EXPECT_EQ(viewer_->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(viewer_->isVisible());
}

TEST_F(HelpViewerTest, ReopeningTheSameSectionScrollsBackToIt) {
  viewer_->ShowContext(109);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  const int atSection = viewer_->verticalScrollBar()->value();
  ASSERT_GT(atSection, 0);
  // Moving the scroll bar leaves the current context at 109, so the next call asks for the section
  // already open and must still scroll.
  viewer_->verticalScrollBar()->setValue(0);

  viewer_->ShowContext(109);
  EXPECT_EQ(viewer_->verticalScrollBar()->value(), atSection);

  // The same for the contents, whose address has no anchor to scroll to.
  viewer_->ShowContext(0);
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

  // QPointer turns null when its object is destroyed, so it shows that deleting the owner deletes
  // the viewer too. From then on viewer_ dangles and must not be used.
  const QPointer<THelpViewer> watched(viewer_);
  owner_.reset();
  EXPECT_TRUE(watched.isNull());
}

TEST_F(HelpViewerTest, LinksOpenSectionsAndAltArrowsGoBackAndForward) {
  viewer_->ShowContext(0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
  // The position is in viewport coordinates and depends on the layout and scrolling, so it is
  // taken once the window is shown and the click goes to the viewport.
  const QPoint link = LinkPosition(QStringLiteral("#ctx-104"));
  ASSERT_GE(link.x(), 0);

  QTest::mouseClick(viewer_->viewport(), Qt::LeftButton, Qt::NoModifier, link);
  EXPECT_EQ(viewer_->CurrentContext(), 104);

  QTest::keyClick(viewer_, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer_->CurrentContext(), 0);
  QTest::keyClick(viewer_, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(viewer_->CurrentContext(), 104);
}

}  // namespace
