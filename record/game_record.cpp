#include "record/game_record.h"

#include <utility>

#include "record/notation.h"

namespace loa {

GameRecord RecordOfPositions(std::vector<Layout> positions, Colour firstSideToMove) {
  GameRecord record{std::move(positions), {}, firstSideToMove};
  for (std::size_t i = 1; i < record.positions.size(); ++i) {
    record.moves.push_back(notation::MoveBetween(record.positions[i - 1], record.positions[i]));
  }
  return record;
}

std::vector<GameBegin> GamesOf(const GameRecord& record) {
  if (!record.games.empty() && record.games.front().position == 0) return record.games;
  std::vector<GameBegin> games{GameBegin{0, {}}};
  games.insert(games.end(), record.games.begin(), record.games.end());
  return games;
}

std::size_t GameEnd(const GameRecord& record, const std::vector<GameBegin>& games,
                    std::size_t game) {
  return game + 1 < games.size() ? games[game + 1].position : record.positions.size();
}

namespace {

void Append(GameRecord& record, const Layout& layout, const std::optional<Move>& move,
            Colour sideToMove, const PositionNote& note) {
  if (!record.positions.empty()) record.moves.push_back(move);
  record.positions.push_back(layout);
  record.sidesToMove.push_back(sideToMove);
  record.notes.push_back(note);
}

char PieceOf(Colour colour) {
  return static_cast<char>('0' + PlayerNumber(colour));
}

// The board the move was played on: its piece back where it stood, and what it took, if
// anything, back under it.
Layout BeforeMove(const Layout& after, const Move& move) {
  Layout before = after;
  before[CellIndex(move.from)] = PieceOf(move.mover);
  before[CellIndex(move.to)] = move.captures ? PieceOf(Opponent(move.mover)) : '0';
  return before;
}

}  // namespace

GameRecord RecordOfSteps(std::span<const HistoryStep> steps, std::span<const PositionNote> notes) {
  GameRecord record;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const HistoryStep& step = steps[i];
    const Layout layout = LayoutOf(step.position);
    const bool beginsGame = i == 0 || !step.gameTitle.empty();
    const bool fresh = i < notes.size() && notes[i] != PositionNote{};
    const PositionNote& note = fresh ? notes[i] : step.note;
    if (beginsGame) {
      record.games.push_back(GameBegin{record.positions.size(), step.gameTitle,
                                       step.gameInfo ? *step.gameInfo : GameInfo{}});
    }
    if (beginsGame && step.move)
      Append(record, BeforeMove(layout, *step.move), std::nullopt, step.move->mover, {});
    Append(record, layout, step.move, step.sideToMove, note);
  }
  record.firstSideToMove = record.sidesToMove.front();
  return record;
}

}  // namespace loa
