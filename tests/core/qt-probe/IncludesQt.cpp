// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the Qt-free modules' settings: must fail, because those
// modules cannot reach a Qt header.
#include <QtCore/QObject>

int main() { return 0; }
