// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedLessons.h"

#include "TExperiment.h"

QString ShippedLessonPath(const TExperiment& experiment) {
  return QStringLiteral(":/lessons/%1.wavorin").arg(QString::fromLatin1(experiment.Key));
}

bool IsShippedLesson(const QString& path) { return path.startsWith(QLatin1String(":/")); }
