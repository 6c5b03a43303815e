#pragma once

#include <span>

#include "ai/move_candidate.h"
#include "ai/msvc_random.h"

namespace loa {

// Fills ordered (at least as long as the list) with the candidates by gain, highest
// first. Equal gains are ordered by draws of the generator, so the order, and the number
// of draws, follows the position.
void OrderCandidates(std::span<const MoveCandidate> list, std::span<MoveCandidate> ordered,
                     MsvcRandom& random);

}  // namespace loa
