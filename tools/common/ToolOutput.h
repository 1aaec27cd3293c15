// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Flushes standard output. When that or an earlier write failed (a full disk,
// a closed pipe), prints "<program>: cannot write the output: <reason>" on
// standard error and returns false.
bool OutputWritten(const char* program);
