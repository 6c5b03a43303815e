#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/position.h"
#include "testing/position_check.h"

namespace loa::testing {

// Checks that the line counts, piece counts and live slots agree with the cells, and
// that each score is the table sum plus the given capture adjustment.
inline ::testing::AssertionResult IsConsistent(const Position& position, const int adjustment[2]) {
  std::string problem = position_check::StructuralProblem(position);
  if (problem.empty()) problem = position_check::ScoreProblem(position, adjustment);
  if (problem.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem;
}

}  // namespace loa::testing
