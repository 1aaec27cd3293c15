// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonError.h"

// FUtf8 owns the bytes that what() points to.
TLessonError::TLessonError(const QString& message) : FMessage(message), FUtf8(message.toUtf8()) {}
