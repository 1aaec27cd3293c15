// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "TErrorBox.h"

// Runs a handler's body; an error that leaves it goes to the error box
// (TErrorBox::Show), so that no exception crosses the Qt frame that called
// the handler.
template <class TBody>
void Guarded(TBody&& body) {
  try {
    std::forward<TBody>(body)();
  } catch (...) {
    TErrorBox::Show(TErrorBox::CurrentErrorMessage());
  }
}
