// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The language whose title and description a lesson shows: a key of a
// lesson file's "translations" ("en"), or "pl" for the file's own texts.
QString LessonLanguage();
