// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Flushes standard output. When that or an earlier write failed (a full disk,
// a closed pipe), prints "<program>: cannot write the output: <reason>" on
// standard error and returns false.
bool OutputWritten(const char* program);

// Makes standard output and standard error write every byte as it is: on
// Windows they would otherwise write each "\n" as "\r\n", and the tools'
// output is the same, byte for byte, on every platform. Call first in main.
void WriteOutputAsIs();

// Whether standard error is a terminal (where a progress line may be shown).
bool StandardErrorIsTerminal();
