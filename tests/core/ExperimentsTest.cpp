// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments' menu order and help contexts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "TExperiments.h"

namespace {

TEST(ExperimentsTest, MenuOrderWithConsecutiveHelpContexts) {
  const char* const order[] = {"Undamped",      "WeakDamping", "CriticalDamping",
                               "StrongDamping", "DryFriction", "Resonance",
                               "Beats"};
  // Stops the test on a different count, so that the loop below cannot index past the end of
  // Experiments().
  ASSERT_EQ(Experiments().size(), std::size(order));
  std::set<std::string> captions;
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_STREQ(Experiments()[i].Key, order[i]);
    // The contexts run from 112 for Undamped to 118 for Beats, so an entry's position decides its
    // number.
    EXPECT_EQ(Experiments()[i].HelpContext, 112 + static_cast<int>(i));
    captions.insert(Experiments()[i].Caption);
  }
  // The set drops duplicates, so its size reaches 7 only if no two captions are equal.
  EXPECT_EQ(captions.size(), std::size(order));
}

}  // namespace
