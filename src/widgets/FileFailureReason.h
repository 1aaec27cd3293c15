// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDevice;

// Why writing `path` through `file` failed, in the window's language: for the
// common cases a sentence of the program's own (no such folder, a read-only
// file system, no permission, no space left), otherwise the system's text.
QString FileFailureReason(const QString& path, const QFileDevice& file);
