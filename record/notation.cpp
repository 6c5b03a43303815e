#include "record/notation.h"

#include "engine/move_rules.h"

namespace loa::notation {

namespace {

// Notation is about where pieces stand; the scores that captures adjust play no part.
constexpr CaptureValues kCellsOnly = {0, 0};

constexpr int kBoardSize = 8;

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAnnotation(char c) {
  return c == '+' || c == '!' || c == '?';
}

bool SameSquare(Square a, Square b) {
  return a.x == b.x && a.y == b.y;
}

Square SquareAt(int x, int y) {
  return Square{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

// The slot of the player's piece on the square, or -1 when none of the live slots holds it.
int LiveSlotOf(const Position& position, int player, Square square) {
  for (int slot = 0; slot < position.pieceCount[player - 1]; ++slot) {
    if (SameSquare(position.pieces[player - 1][slot], square)) return slot;
  }
  return -1;
}

std::optional<Move> MoveLeadingTo(const Position& start, int player, int slot,
                                  const Layout& after) {
  const Square from = start.pieces[player - 1][slot];
  for (int direction = kUpRight; direction <= kDownLeft; ++direction) {
    if (direction == kNoDirection) continue;
    Position trial = start;
    const MoveResult result = TryMove(trial, player, slot, direction, kCellsOnly);
    if (result == MoveResult::Illegal || LayoutOf(trial) != after) continue;
    const Square to = MoveTarget(start, from.x, from.y, direction);
    return Move{from, SquareAt(to.x, to.y), result == MoveResult::Captured};
  }
  return std::nullopt;
}

}  // namespace

std::string SquareText(Square square) {
  return {static_cast<char>('a' + square.x), static_cast<char>('0' + kBoardSize - square.y)};
}

std::string MoveText(const Move& move, char captureMark) {
  return SquareText(move.from) + (move.captures ? captureMark : '-') + SquareText(move.to);
}

std::optional<Square> ReadSquare(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const int x = Lower(text[0]) - 'a';
  const int row = text[1] - '0';
  if (x < 0 || x >= kBoardSize || row < 1 || row > kBoardSize) return std::nullopt;
  return SquareAt(x, kBoardSize - row);
}

std::optional<Move> ReadMove(std::string_view text) {
  while (!text.empty() && IsAnnotation(text.back())) text.remove_suffix(1);
  if (text.size() != 5) return std::nullopt;
  const char mark = Lower(text[2]);
  if (mark != '-' && mark != 'x' && mark != ':') return std::nullopt;
  const std::optional<Square> from = ReadSquare(text.substr(0, 2));
  const std::optional<Square> to = ReadSquare(text.substr(3, 2));
  if (!from || !to) return std::nullopt;
  return Move{*from, *to, mark != '-'};
}

MoveCheck PlayMove(Position& position, int player, Square from, Square to) {
  const int slot = LiveSlotOf(position, player, from);
  if (slot < 0) return MoveCheck::kNoPieceOfPlayer;
  const int direction = DirectionTowards(from.x, from.y, to.x, to.y);
  if (direction == kNoDirection) return MoveCheck::kIllegal;
  const Square target = MoveTarget(position, from.x, from.y, direction);
  if (!SameSquare(SquareAt(target.x, target.y), to)) return MoveCheck::kIllegal;
  Position trial = position;
  const MoveResult result = TryMove(trial, player, slot, direction, kCellsOnly);
  if (result == MoveResult::Illegal) return MoveCheck::kIllegal;
  position = trial;
  return result == MoveResult::Captured ? MoveCheck::kCaptured : MoveCheck::kMoved;
}

std::optional<Move> FindMove(const Layout& before, const Layout& after, int player) {
  Position start{};
  SetupPosition(start, before);
  for (int slot = 0; slot < start.pieceCount[player - 1]; ++slot) {
    if (std::optional<Move> move = MoveLeadingTo(start, player, slot, after)) return move;
  }
  return std::nullopt;
}

std::optional<PlayerMove> FindMoveOfEitherSide(const Layout& before, const Layout& after) {
  for (const int player : {kWhite, kBlack}) {
    if (std::optional<Move> move = FindMove(before, after, player)) {
      return PlayerMove{player, *move};
    }
  }
  return std::nullopt;
}

}  // namespace loa::notation
