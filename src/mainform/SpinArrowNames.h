// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Names the two arrows of each spin button of the parameter panel (UpDown1
// ... UpDown8 among the children of `form`) for a screen reader, in Polish,
// after the field they step: "zwiększ masę m" for the upper arrow, "zmniejsz
// masę m" for the lower one.
void NameSpinArrows(const QWidget& form);
