// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonLanguage.h"

QString LessonLanguage() { return QStringLiteral("pl"); }
