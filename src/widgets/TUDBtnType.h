#pragma once

#include <QMetaType>

// Which arrow of a spin button moved it.
enum class TUDBtnType {
  btNext,  // the upper arrow: raises the position
  btPrev   // the lower arrow: lowers the position
};

Q_DECLARE_METATYPE(TUDBtnType)
