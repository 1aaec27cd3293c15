// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAccessibleNumLab.h"

#include <QFontMetrics>
#include <algorithm>

#include "TNumLab.h"

// Presents a numeric display to assistive technology as static text with a readable character
// range. Create makes the object for Qt, and interface_cast then exposes its text side. The
// methods read the value, font and box from the widget at each call, so nothing here can go stale.
// Positions build on each other: CharacterLeft gives the edges, characterRect the boxes, and
// offsetAtPoint searches those boxes.
TAccessibleNumLab::TAccessibleNumLab(TNumLab* display)
    : QAccessibleWidget(display, QAccessible::StaticText) {}

QAccessibleInterface* TAccessibleNumLab::Create(const QString& className, QObject* object) {
  // Qt offers the factory an object's class name and then those of its base classes, so a subclass
  // of TNumLab is matched when its base is reached.
  if (className != QLatin1String("TNumLab")) return nullptr;
  auto* display = qobject_cast<TNumLab*>(object);
  return display != nullptr ? new TAccessibleNumLab(display) : nullptr;
}

// The cast holds because the constructor accepts nothing but a TNumLab.
TNumLab* TAccessibleNumLab::Display() const { return static_cast<TNumLab*>(widget()); }

void* TAccessibleNumLab::interface_cast(QAccessible::InterfaceType type) {
  // The result is a void pointer, so the conversion to the text base must happen here: that base
  // lies at another address than the object's start.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TAccessibleNumLab::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Display()->ValueText();
  return QAccessibleWidget::text(kind);
}

void TAccessibleNumLab::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString TAccessibleNumLab::text(int startOffset, int endOffset) const {
  const QString value = Display()->ValueText();
  startOffset = std::clamp(startOffset, 0, static_cast<int>(value.size()));
  // A negative end means the end of the value: for "12.34", 3 and -1 give "34". An end before the
  // start is raised to it, so 4 and 2 give an empty text.
  endOffset = endOffset < 0 ? static_cast<int>(value.size())
                            : std::clamp(endOffset, startOffset, static_cast<int>(value.size()));
  return value.mid(startOffset, endOffset - startOffset);
}

int TAccessibleNumLab::characterCount() const {
  return static_cast<int>(Display()->ValueText().size());
}

int TAccessibleNumLab::CharacterLeft(int offset) const {
  const QFontMetrics metrics(Display()->font());
  const QString value = Display()->ValueText();
  const QRect box = Display()->ValueTextBox();
  // The value is taken as centred in its box: a box from 10, 100 wide, with a text 40 wide starts
  // it at 40.
  const int left = box.left() + (box.width() - metrics.horizontalAdvance(value)) / 2;
  return left + metrics.horizontalAdvance(value.left(offset));
}

QRect TAccessibleNumLab::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return QRect();
  const QFontMetrics metrics(Display()->font());
  const QRect box = Display()->ValueTextBox();
  const int top = box.top() + (box.height() - metrics.height()) / 2;
  // The width is the distance to the next character's left edge; for the last character that is
  // the end of the whole text.
  const QRect local(CharacterLeft(offset), top, CharacterLeft(offset + 1) - CharacterLeft(offset),
                    metrics.height());
  return QRect(Display()->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleNumLab::offsetAtPoint(const QPoint& point) const {
  for (int i = 0; i < characterCount(); ++i)
    if (characterRect(i).contains(point)) return i;
  return -1;
}

QString TAccessibleNumLab::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  // One run of plain text: the whole value.
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}
