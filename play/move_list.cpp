#include "play/move_list.h"

#include "engine/playable.h"
#include "record/notation.h"

namespace loa {

namespace {

// Builds the sections step by step. The history passes the turn at every step, white
// moving at the even ones, so a step that is not a move stands in the column of the side
// whose turn it was.
class SectionBuilder {
 public:
  explicit SectionBuilder(int cursor) : cursor_(cursor) {}

  void Begin(const std::string& title, int node) {
    if (node > 0) Finish();
    current_ = MoveListSection{title, node, {}};
  }

  void Add(int node, const std::optional<Move>& move) {
    const Colour column = move ? move->mover : node % 2 == 1 ? Colour::White : Colour::Black;
    std::vector<MoveListRow>& rows = current_.rows;
    const bool fitsLastRow =
        column == Colour::Black && !rows.empty() && rows.back().moves[0] && !rows.back().moves[1];
    if (!fitsLastRow) rows.push_back(MoveListRow{static_cast<int>(rows.size()) + 1, {}});
    rows.back().moves[IndexOf(column)] =
        MoveListEntry{node, move ? std::optional(notation::MoveText(*move)) : std::nullopt};
  }

  std::vector<MoveListSection> Done() {
    Finish();
    return std::move(sections_);
  }

 private:
  void Finish() {
    const bool holdsCursor = cursor_ >= current_.firstNode && cursor_ <= LastNodeOf(current_);
    if (!current_.rows.empty() || holdsCursor) sections_.push_back(std::move(current_));
  }

  static int LastNodeOf(const MoveListSection& section) {
    int last = section.firstNode;
    for (const MoveListRow& row : section.rows)
      for (const std::optional<MoveListEntry>& entry : row.moves)
        if (entry && entry->node > last) last = entry->node;
    return last;
  }

  int cursor_;
  MoveListSection current_{"", 0, {}};
  std::vector<MoveListSection> sections_;
};

}  // namespace

std::vector<MoveListSection> MoveListOf(const History& history) {
  const std::span<const HistoryStep> steps = history.Steps();
  SectionBuilder builder(history.CursorPlace());
  for (int node = 0; node < static_cast<int>(steps.size()); ++node) {
    const HistoryStep& step = steps[node];
    if (!step.gameTitle.empty()) builder.Begin(step.gameTitle, node);
    // The step where a game begins is its start position unless a move led to it.
    if (node > 0 && (step.gameTitle.empty() || step.move)) builder.Add(node, step.move);
  }
  return builder.Done();
}

GameStanding StandingOf(const Game& game) {
  const Colour toMove = game.SideToMove();
  const std::optional<Colour> winner = Winner(game.CurrentPosition(), toMove);
  if (winner)
    return *winner == Colour::White ? GameStanding::WhiteHasWon : GameStanding::BlackHasWon;
  return toMove == Colour::White ? GameStanding::WhiteToMove : GameStanding::BlackToMove;
}

}  // namespace loa
