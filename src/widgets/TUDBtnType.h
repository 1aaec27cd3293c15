// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which arrow of a spin button moved it.
enum class TUDBtnType {
  btNext,  // the upper arrow: raises the position
  btPrev   // the lower arrow: lowers the position
};
