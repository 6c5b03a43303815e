#include "ai/player/master_strength.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ai/squares/search_move.h"

namespace loa {

namespace {

// Measured against level 6 and each other (docs/computer-player.md): each step about 100
// to 200 Elo above the one below, the first about even with level 6.
constexpr std::array<StrengthStep, kFullStrength - kMinStrength> kSteps = {{
    {1'300, 4, 210},
    {2'200, 4, 180},
    {3'500, 4, 155},
    {5'000, 3, 110},
    {9'000, 3, 88},
    {18'000, 3, 70},
    {33'000, 2, 33},
    {85'000, 2, 16},
    {350'000, 1, 0},
}};

// The limits of each of the step's searches: its nodes (fewer if the limits say so) and
// an equal share of the move's time.
master::SearchLimits PassLimits(const master::SearchLimits& limits, const StrengthStep& step) {
  master::SearchLimits pass = limits;
  pass.nodes = limits.nodes > 0 ? std::min(limits.nodes, step.nodes) : step.nodes;
  const auto hard = master::PlanTime(limits.time, limits.clock).hard;
  pass.time = std::chrono::duration_cast<std::chrono::milliseconds>(hard / step.candidates);
  pass.clock.reset();
  return pass;
}

}  // namespace

StrengthStep StepOf(int strength) {
  return kSteps[std::clamp(strength, kMinStrength, kFullStrength - 1) - kMinStrength];
}

int PickCandidate(const int* scores, int count, int weakness, ChoiceRandom& random) {
  int pick = 0;
  long long pickValue = 0;
  for (int i = 0; i < count; ++i) {
    // A win or a loss is certain: its length decides, whatever the weakness.
    const bool decided = master::PliesToEnd(scores[i]) != 0;
    const long long value =
        static_cast<long long>(scores[i]) + (decided ? 0 : random.Below(weakness));
    if (i == 0 || value > pickValue) pick = i, pickValue = value;
  }
  return pick;
}

MasterChoice ChooseWeakened(MasterPlayer& player, const Position& position, Colour mover,
                            const master::SearchLimits& limits, const StrengthStep& step,
                            ChoiceRandom& random, master::SearchObserver* observer,
                            const std::atomic<bool>* cancel) {
  const master::Board board = master::Board::FromPosition(position, mover);
  const std::vector<master::SearchInfo> found = master::SearchBestRootMoves(
      player.Search(), board, PassLimits(limits, step), step.candidates, observer, cancel);
  MasterChoice choice;
  for (const master::SearchInfo& info : found) choice.nodes += info.nodes;
  if (found.empty()) return choice;
  std::vector<int> scores;
  for (const master::SearchInfo& info : found) scores.push_back(info.score);
  const master::SearchInfo& picked =
      found[PickCandidate(scores.data(), static_cast<int>(scores.size()), step.weakness, random)];
  choice.score = picked.score;
  choice.depth = picked.depth;
  choice.pv = squares::EngineMoves(position, mover, picked.pv);
  if (!choice.pv.empty()) choice.move = choice.pv.front();
  return choice;
}

}  // namespace loa
