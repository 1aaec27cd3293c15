// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonLanguage.h"

#include "TLanguage.h"

// Asks TLanguage::Current() at each call and keeps no copy.
QString LessonLanguage() { return TLanguage::Current(); }
