// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinArrowNames.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QWidget>

#include "TUpDown.h"

namespace {

// Spinner is the object name to search for; Next and Prev are Polish source texts that also serve
// as the keys of their translations.
struct TArrowNames {
  const char* Spinner;
  const char* Next;  // the upper arrow, which raises the field's value
  const char* Prev;  // the lower arrow, which lowers it
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is;
// the lookup waits until NameSpinArrows runs. The context here must equal the one passed to
// translate() there, or no translation is found.
const TArrowNames kArrowNames[] = {
    {"UpDown1", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ masę m"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz masę m")},
    {"UpDown2", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ współczynnik sprężystości k"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz współczynnik sprężystości k")},
    {"UpDown3", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ współczynnik siły lepkości f"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz współczynnik siły lepkości f")},
    {"UpDown4", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ współczynnik tarcia u"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz współczynnik tarcia u")},
    {"UpDown5", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ położenie x"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz położenie x")},
    {"UpDown6", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ prędkość v"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz prędkość v")},
    {"UpDown7", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ amplitudę F"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz amplitudę F")},
    {"UpDown8", QT_TRANSLATE_NOOP("SpinArrowNames", "zwiększ częstość w"),
     QT_TRANSLATE_NOOP("SpinArrowNames", "zmniejsz częstość w")},
};

}  // namespace

// The names are fixed in the language installed at the time of the call, so a later change of
// language shows only after another call.
void NameSpinArrows(const QWidget& form) {
  for (const TArrowNames& names : kArrowNames) {
    auto* spinner = form.findChild<TUpDown*>(QString::fromLatin1(names.Spinner));
    // A form without this spin button is no error: the remaining ones are still named.
    if (spinner == nullptr) continue;
    // Without a translation translate() returns the source text, so the upper arrow of UpDown1 is
    // then "zwiększ masę m".
    spinner->NextButton()->setAccessibleName(
        QCoreApplication::translate("SpinArrowNames", names.Next));
    spinner->PrevButton()->setAccessibleName(
        QCoreApplication::translate("SpinArrowNames", names.Prev));
  }
}
