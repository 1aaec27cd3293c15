// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "TPeakListener.h"

// The help as plain text: no tags, no-break spaces as spaces, one space
// between words.
inline QString HelpText() {
  QFile file(QStringLiteral(":/help/index.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
  return text.simplified();
}

// The help's section of `context`, as HelpText gives it: from its heading to
// the next section's.
inline QString HelpSection(int context) {
  QFile file(QStringLiteral(":/help/index.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  const qsizetype start = html.indexOf(QStringLiteral("id=\"ctx-%1\"").arg(context));
  if (start < 0) return {};
  qsizetype end = html.indexOf(QStringLiteral("<h2"), start);
  if (end < 0) end = html.size();
  QString text = html.mid(start, end - start);
  text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
  return text.simplified();
}

inline QString Polish(Extended value, int decimals) {
  return QLocale(QLocale::Polish).toString(static_cast<double>(value), 'f', decimals);
}

// The sentence (up to ";" or ".") of `text` that holds `anchor`.
inline QString ClauseWith(const QString& text, const QString& anchor) {
  const qsizetype at = text.indexOf(anchor);
  if (at < 0) return {};
  const QRegularExpression end(QStringLiteral("[;.](\\s|$)"));
  const QRegularExpressionMatch match = end.match(text, at);
  return text.mid(at, match.hasMatch() ? match.capturedStart() - at : -1);
}
