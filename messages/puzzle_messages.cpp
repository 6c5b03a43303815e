#include "messages/puzzle_messages.h"

#include "messages/file_messages.h"
#include "messages/printable.h"
#include "play/installed_puzzles.h"
#include "record/notation.h"
#include "record/text_words.h"

namespace loa::messages {

namespace {

std::string ColourName(Colour colour) {
  return colour == Colour::White ? "White" : "Black";
}

std::string MoveWords(Square from, Square to) {
  return notation::SquareText(from) + "-" + notation::SquareText(to);
}

std::string WrongMoveText(const PuzzleSession& session, const PuzzleAnswer& answer) {
  const Colour defender = Opponent(session.Solver());
  std::string text =
      notation::MoveText(*answer.played) + " lets " + ColourName(defender) + " hold: ";
  if (answer.joined) return text + "it joins " + ColourName(defender) + "'s pieces.";
  if (answer.reply) text += notation::MoveText(*answer.reply) + ", and ";
  return text + ColourName(session.Solver()) + " cannot win in " +
         std::to_string(session.Current().Plies()) + ".";
}

}  // namespace

std::string PuzzleTask(Colour solver, int plies) {
  return ColourName(solver) + " to play and win in " + std::to_string(plies);
}

std::string PuzzlePlace(const PuzzleSession& session) {
  return Printable(session.Current().name) + " (" + std::to_string(session.Index() + 1) + " of " +
         std::to_string(session.Count()) + ")";
}

std::string PuzzleAnswerText(const PuzzleSession& session, const PuzzleAnswer& answer, Square from,
                             Square to) {
  switch (answer.verdict) {
    case PuzzleVerdict::Right:
      return notation::MoveText(*answer.played) + " is right; " +
             ColourName(Opponent(session.Solver())) + " answers " +
             notation::MoveText(*answer.reply) + ".";
    case PuzzleVerdict::Solved:
      return "Solved: " + notation::MoveText(*answer.played) + " wins.";
    case PuzzleVerdict::Wrong:
      return WrongMoveText(session, answer);
    case PuzzleVerdict::Illegal:
      return MoveWords(from, to) + " is not a legal move for " +
             text_words::LowerCase(ColourName(session.Solver())) + ".";
    case PuzzleVerdict::Over:
      break;
  }
  return PuzzleOverText();
}

std::string PuzzleOverText() {
  return "This puzzle is over: go to the next one, or show its solution.";
}

std::string PuzzleHintText(const PuzzleHint& hint) {
  if (hint.wholeMove) return "Hint: " + notation::MoveText(hint.move);
  return "Hint: move the piece on " + notation::SquareText(hint.move.from);
}

std::string PuzzleSolutionText(const Puzzle& puzzle) {
  std::string text = "Solution:";
  for (const Move& move : puzzle.solution) {
    text += ' ';
    text += notation::MoveText(move);
  }
  return text;
}

std::string PuzzlesSolvedText(int count) {
  return "Solved in this session: " + std::to_string(count);
}

std::string PuzzleCollectionProblem(const std::string& path, const PuzzleCollection& collection) {
  if (collection.missing) {
    return "This program was built without its puzzle collection (" +
           std::string(kInstalledPuzzlesPath) + ").";
  }
  const std::string name = path.empty() ? std::string(kInstalledPuzzlesPath) : path;
  if (!collection.contents.ok()) return ReadProblem(name, collection.contents);
  if (collection.puzzles.empty()) {
    return "The file \"" + Printable(name) + "\" holds no puzzle: no game in it has a move.";
  }
  return {};
}

}  // namespace loa::messages
