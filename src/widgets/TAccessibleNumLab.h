// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TNumLab;

// What a screen reader learns about a numeric display (TNumLab): its name
// and description are the widget's accessible ones ("czas"), its value is
// the text the display shows ("12.34", or the overflow indicator), both as
// the Value text and through the read-only text interface, which AT-SPI
// hands to screen readers as the object's text.
class TAccessibleNumLab : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TAccessibleNumLab(TNumLab* display);

  // The factory that QAccessible::installFactory takes: an interface for a
  // TNumLab, nullptr for anything else.
  static QAccessibleInterface* Create(const QString& className, QObject* object);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;

  // The text interface over the shown value: no selection, no cursor.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  // The character's box on the screen.
  QRect characterRect(int offset) const override;
  // The character under a point on the screen, -1 for none.
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TNumLab* Display() const;
  // The left edge of character `offset` on the widget, in its coordinates.
  int CharacterLeft(int offset) const;
};
