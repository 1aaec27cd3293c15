// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPoint>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QWidget>
#include <memory>

#include "THelpViewer.h"

// A help viewer owned by a window of its own, and where its headings and
// links are.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<QWidget>();
    viewer_ = new THelpViewer(owner_.get());  // owned by owner_
  }

  // Top of the heading with the text, in document coordinates, or -1.
  qreal HeadingTop(const QString& text) const {
    for (QTextBlock block = viewer_->document()->begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) {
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
          cursor.setPosition(fragment.position() + 1);
          return viewer_->cursorRect(cursor).center();
        }
      }
    }
    return {-1, -1};
  }

  std::unique_ptr<QWidget> owner_;
  THelpViewer* viewer_ = nullptr;
};
