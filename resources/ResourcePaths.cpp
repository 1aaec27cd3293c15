// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourcePaths.h"

// Both lookups turn a number into a string literal with static lifetime, so the caller frees
// nothing, and return null when no picture matches.
const char* ActionImagePath(int index) {
  static constexpr const char* kPaths[kActionImageCount] = {
      ":/icons/action-0.png", ":/icons/action-1.png", ":/icons/action-2.png",
      ":/icons/action-3.png", ":/icons/action-4.png", ":/icons/action-5.png"};
  // Index 5 is the last accepted; -1 or 6 would read outside kPaths.
  if (index < 0 || index >= kActionImageCount) {
    return nullptr;
  }
  return kPaths[index];
}

const char* ApplicationIconPath(int size) {
  // Only exact sizes match: 24 gives nullptr, so each new entry in kApplicationIconSizes needs its
  // own case.
  switch (size) {
    case 16:
      return ":/icons/wavorin-16.png";
    case 32:
      return ":/icons/wavorin-32.png";
    case 48:
      return ":/icons/wavorin-48.png";
    case 64:
      return ":/icons/wavorin-64.png";
    case 128:
      return ":/icons/wavorin-128.png";
    default:
      return nullptr;
  }
}
