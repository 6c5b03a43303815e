#pragma once

#include <atomic>
#include <cstdint>

#include "ai/master/search.h"
#include "ai/player/choice_random.h"
#include "ai/player/master_player.h"
#include "engine/colour.h"
#include "engine/position.h"

namespace loa {

// The Master's strengths: the full Master, and nine steps below it.
inline constexpr int kMinStrength = 1;
inline constexpr int kFullStrength = 10;

// How a step below the full Master plays: each of its searches stops at `nodes`, it
// searches its best `candidates` moves one after the other, and it picks among them the
// best after adding to each score a draw from 0 to `weakness` (evaluation units, 100 being
// odds of e to 1), so that a move far behind is seldom played; a win or a loss gets no
// draw, so a win is never passed over, nor a loss played while another move holds.
struct StrengthStep {
  std::uint64_t nodes = 0;
  int candidates = 1;
  int weakness = 0;
};

// The step of a strength from kMinStrength to kFullStrength - 1.
StrengthStep StepOf(int strength);

// The index of the candidate the step plays, given their scores, best first.
int PickCandidate(const int* scores, int count, int weakness, ChoiceRandom& random);

// The move of a step below the full Master: its searches within the step's nodes, and
// within the limits' time shared among them; the choice drawn from `random`.
MasterChoice ChooseWeakened(MasterPlayer& player, const Position& position, Colour mover,
                            const master::SearchLimits& limits, const StrengthStep& step,
                            ChoiceRandom& random, master::SearchObserver* observer = nullptr,
                            const std::atomic<bool>* cancel = nullptr);

}  // namespace loa
