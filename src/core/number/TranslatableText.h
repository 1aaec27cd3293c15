// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the core for the program's catalogues without Qt: lupdate
// reads the macro's name, and the text stays the source text (Polish, or the
// English of the arithmetic faults). The windows translate it with
// QCoreApplication::translate(context, text).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
