// A check that two copies of the state are the same, telling the parts that differ when not.
#pragma once

#include <gtest/gtest.h>

#include "world/state_parts.hpp"

namespace quorl::testing {

inline ::testing::AssertionResult SameState(const Snapshot& now, const Snapshot& expected) {
  if (now == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the state differs from the one expected in\n"
                                       << StateDifferences(expected, now);
}

}  // namespace quorl::testing
