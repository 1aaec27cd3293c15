// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The captions a menu shows, with their access keys ('&' before the key).
// In order, a caption keeps the key it marks unless an earlier caption took
// it; every other caption gets the first of its letters or digits that is
// still free. Keys compare case-insensitively; "&&" is a literal ampersand.
QStringList AssignAccessKeys(const QStringList& captions);
