#include "engine/referee.h"

#include "engine/legal_moves.h"
#include "engine/playable.h"

namespace loa {

namespace {

constexpr int kRepetitionsThatDraw = 3;

}  // namespace

Referee::Referee(const Position& start, Colour sideToMove, RefereeRules rules)
    : rules_(rules), current_(start), sideToMove_(sideToMove) {
  currentSeen_ = ++seen_[{LayoutOf(start), sideToMove}];
}

void Referee::Played(const Position& after) {
  current_ = after;
  sideToMove_ = Opponent(sideToMove_);
  ++moves_;
  currentSeen_ = ++seen_[{LayoutOf(after), sideToMove_}];
}

Verdict Referee::Judge() const {
  if (const std::optional<Colour> winner = Winner(current_, sideToMove_)) {
    return {GameOutcome::Connected, winner};
  }
  if (rules_.moveCap > 0 && moves_ >= rules_.moveCap) return {GameOutcome::MoveCap, std::nullopt};
  if (LegalMoves(current_, sideToMove_).empty()) return {GameOutcome::NoLegalMove, std::nullopt};
  if (rules_.repetition == RepetitionRule::Draw && currentSeen_ >= kRepetitionsThatDraw) {
    return {GameOutcome::Repetition, std::nullopt};
  }
  return {GameOutcome::Playing, std::nullopt};
}

}  // namespace loa
