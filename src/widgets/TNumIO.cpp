// SPDX-License-Identifier: GPL-3.0-or-later
#include "TNumIO.h"

#include <algorithm>
#include <optional>

#include "NumberGrammar.h"

namespace {

std::optional<double> Parse(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return ParseNumIOText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace

TNumIO::TNumIO(QWidget* parent) : QLineEdit(parent) {
  // textChanged, unlike textEdited, also reports the program's writes.
  connect(this, &QLineEdit::textChanged, this, &TNumIO::CheckText);
}

void TNumIO::SetRangeLow(double value) {
  if (value >= FRangeHigh) {
    FRangeLow = FRangeHigh;
    FRangeHigh = value;
  } else {
    FRangeLow = value;
  }
  RecheckAfterRangeChange();
}

void TNumIO::SetRangeHigh(double value) {
  if (value <= FRangeLow) {
    FRangeHigh = FRangeLow;
    FRangeLow = value;
  } else {
    FRangeHigh = value;
  }
  RecheckAfterRangeChange();
}

double TNumIO::Value() const { return Parse(text()).value_or(0.0); }

void TNumIO::SetValue(double value) {
  setText(QString::fromStdString(FormatNumIOValue(value)));
  ShowFromStart();
}

void TNumIO::ShowFromStart() { setCursorPosition(0); }

bool TNumIO::Accepts(const QString& text) const {
  const std::optional<double> number = Parse(text);
  return number && *number >= FRangeLow && *number <= FRangeHigh;
}

void TNumIO::RecheckAfterRangeChange() {
  FLastAccepted.clear();
  CheckText(text());
  ShowFromStart();
}

void TNumIO::CheckText(const QString& text) {
  if (Accepts(text)) {
    FLastAccepted = text;
    emit OnChange(this);
    return;
  }
  // Putting back the last accepted text is a change of its own and runs
  // this check again, nested. That text is accepted under the current
  // bounds, or it is the empty text, whose refusal puts back the same empty
  // text, which is no change: the nesting always ends.
  const int caret = cursorPosition();
  setText(FLastAccepted);
  setCursorPosition(std::max(caret - 1, 0));
}
