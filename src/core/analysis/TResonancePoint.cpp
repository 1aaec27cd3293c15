// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonancePoint.h"

// Returns string literals, so the pointer stays valid and is never freed.
const char* StatusName(TPointStatus status) noexcept {
  switch (status) {
    case TPointStatus::Settled:
      return "settled";
    case TPointStatus::TimeLimit:
      return "time-limit";
    case TPointStatus::Unsettled:
      return "unsettled";
    case TPointStatus::Fault:
      return "fault";
    case TPointStatus::Cancelled:
      return "cancelled";
  }
  // Reached only when status holds none of the enumerators' values.
  return "cancelled";
}
