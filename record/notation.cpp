#include "record/notation.h"

#include "engine/legal_moves.h"
#include "record/text_words.h"

namespace loa::notation {

namespace {

using text_words::Lower;

constexpr int kBoardSize = 8;

bool IsAnnotation(char c) {
  return c == '+' || c == '#' || c == '!' || c == '?';
}

std::optional<Move> MoveOfColourBetween(const Position& start, Colour colour, const Layout& after) {
  for (const Move& move : LegalMoves(start, colour)) {
    Position trial = start;
    Play(trial, move, kCellsOnly);
    if (LayoutOf(trial) == after) return move;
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

std::optional<WrittenMove> ReadMove(std::string_view text) {
  while (!text.empty() && IsAnnotation(text.back())) text.remove_suffix(1);
  if (text.size() != 5) return std::nullopt;
  const char mark = Lower(text[2]);
  if (mark != '-' && mark != 'x' && mark != ':') return std::nullopt;
  const std::optional<Square> from = ReadSquare(text.substr(0, 2));
  const std::optional<Square> to = ReadSquare(text.substr(3, 2));
  if (!from || !to) return std::nullopt;
  return WrittenMove{*from, *to};
}

CheckedMove CheckMove(const Position& position, Colour colour, const WrittenMove& written) {
  if (LiveSlotAt(position, PlayerNumber(colour), written.from) < 0)
    return {MoveCheck::NoPieceOfPlayer, std::nullopt};
  const std::optional<Move> move = FindMove(position, colour, written.from, written.to);
  return {move ? MoveCheck::Legal : MoveCheck::Illegal, move};
}

std::optional<Move> MoveBetween(const Layout& before, const Layout& after) {
  Position start{};
  SetupPosition(start, before);
  for (const Colour colour : {Colour::White, Colour::Black}) {
    if (std::optional<Move> move = MoveOfColourBetween(start, colour, after)) return move;
  }
  return std::nullopt;
}

}  // namespace loa::notation
