// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why writing `path` failed with the errno `error` (as TFileWriter gives it),
// in the window's language: a sentence of the program's own for no such
// folder (ENOENT, ENOTDIR, naming the folder), a read-only file system
// (EROFS), no permission (EACCES, EPERM), no space left (ENOSPC, EDQUOT) and a
// file larger than the limit on a file's size (EFBIG); otherwise a sentence
// with the system's text.
QString FileFailureReason(const QString& path, int error);
