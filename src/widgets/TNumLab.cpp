// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNumLab.h"

#include <QAccessible>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "FloatFormat.h"
#include "TAccessibleNumLab.h"

namespace {

const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

// Free space the value field keeps around its number: a text may be at most
// LabelWidth - kTextMargin pixels wide.
constexpr int kTextMargin = 6;

// The gap between the caption's right end and the value field.
constexpr int kCaptionGap = 5;

}  // namespace

TNumLab::TNumLab(QWidget* parent) : QWidget(parent) {
  static const bool accessible = [] {
    QAccessible::installFactory(&TAccessibleNumLab::Create);
    return true;
  }();
  (void)accessible;
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateValueText();
  resize(sizeHint());
}

void TNumLab::SetValue(double value) {
  if (value == FValue) return;
  FValue = value;
  UpdateValueText();
}

void TNumLab::SetLeftText(const QString& text) {
  if (text == FLeftText) return;
  FLeftText = text;
  update();
}

void TNumLab::SetPrecision(int digits) {
  FPrecision = std::clamp(digits, 0, MaxPrecision);
  UpdateValueText();
}

void TNumLab::SetLabelWidth(int pixels) {
  FLabelWidth = pixels;
  UpdateValueText();
  update();
}

void TNumLab::SetOverflowIndicator(const QString& text) {
  FOverflowIndicator = text;
  UpdateValueText();
}

QRect TNumLab::ValueTextBox() const {
  return QRect(FLeftSpace, 0, FLabelWidth + 2, height()).adjusted(2, 2, -2, -2);
}

QSize TNumLab::sizeHint() const { return QSize(FLeftSpace + FLabelWidth + 2, 24); }

void TNumLab::UpdateValueText() {
  const QString text = QString::fromStdString(FormatFixedPoint(FValue, FPrecision));
  const int width = QFontMetrics(font()).horizontalAdvance(text);
  const QString shown = width > FLabelWidth - kTextMargin ? FOverflowIndicator : text;
  if (shown == FValueText) return;
  FValueText = shown;
  update();
}

void TNumLab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) UpdateValueText();
}

void TNumLab::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kSilver);
  painter.setFont(font());
  painter.setPen(Qt::black);

  const QRect caption(0, 0, std::max(FLeftSpace - kCaptionGap, 0), height());
  painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, FLeftText);

  // Frame box of the value field and its 2-pixel lowered bevel: outer line
  // grey above and left, white below and right; inner line black above and
  // left, silver below and right.
  const QRect box(FLeftSpace, 0, FLabelWidth + 2, height());
  const auto bevel = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  };
  bevel(box, kGrey, Qt::white);
  bevel(box.adjusted(1, 1, -1, -1), Qt::black, kSilver);

  painter.drawText(ValueTextBox(), Qt::AlignCenter, FValueText);
}
