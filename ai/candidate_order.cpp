#include "ai/candidate_order.h"

#include "ai/search.h"

namespace loa {

namespace {

// The index of the best available candidate. The k-th candidate of equal gain met
// while that gain is the best replaces the pick when its draw r gives r * (k - 1) <
// 32767, roughly with probability 1 / (k - 1).
int PickBest(std::span<const MoveCandidate> list, const bool* available, MsvcRandom& random) {
  int best = -kScoreInfinity;
  int ties = 0;
  int pick = -1;
  for (int j = 0; j < static_cast<int>(list.size()); ++j) {
    if (!available[j]) continue;
    if (list[j].gain == best) {
      ++ties;
      if (random.Next() * ties / 32767 == 0) pick = j;
    } else if (list[j].gain > best) {
      pick = j;
      best = list[j].gain;
      ties = 0;
    }
  }
  return pick;
}

}  // namespace

void OrderCandidates(std::span<const MoveCandidate> list, std::span<MoveCandidate> ordered,
                     MsvcRandom& random) {
  bool available[kMaxCandidates];
  const int count = static_cast<int>(list.size());
  for (int j = 0; j < count; ++j) available[j] = true;
  for (int q = 0; q < count; ++q) {
    const int pick = PickBest(list, available, random);
    ordered[q] = list[pick];
    available[pick] = false;
  }
}

}  // namespace loa
