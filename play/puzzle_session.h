#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/solver/solver.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "record/game_record.h"

namespace loa {

// One "win in N" puzzle: the board, the side that solves it and the line of its
// solution, the solver's moves and the longest defence, ending with the winning move.
struct Puzzle {
  std::string name;
  Layout start{};
  Colour solver = Colour::White;
  std::vector<Move> solution;

  int Plies() const { return static_cast<int>(solution.size()); }
};

// The puzzles of a collection read as a game record, one per game; a game that holds no
// move, or a setup after its first position, is no puzzle and is left out.
std::vector<Puzzle> PuzzlesOf(const GameRecord& record);

// What a move of the player's came to.
enum class PuzzleVerdict {
  Right,    // it still wins within the plies left; the defence has answered
  Solved,   // it won
  Wrong,    // the defender holds; the puzzle is over
  Illegal,  // not a legal move of the solving side; nothing changed
  Over,     // the puzzle was already solved or lost; nothing changed
};

struct PuzzleAnswer {
  PuzzleVerdict verdict = PuzzleVerdict::Illegal;
  std::optional<Move> played = {};  // the player's move, when it was legal
  // After a right move, the defence's reply, which has been played; after a wrong one,
  // a reply of the defender's after which no win within the plies left remains, or none
  // where the move itself lost or left the defender no need of one.
  std::optional<Move> reply = {};
  // After a wrong move that lost at once, the side it joined.
  std::optional<Colour> joined = {};
};

struct PuzzleHint {
  Move move;
  bool wholeMove = false;  // else only the piece to move
};

// Solving the puzzles of a collection one after another: the current puzzle's board as
// play goes on, the player's moves judged by the endgame solver (any move that still wins
// within the plies left is right, not only the collection's), the defender's longest
// resistance as the program's answer, and the puzzles solved in the session.
class PuzzleSession {
 public:
  explicit PuzzleSession(std::vector<Puzzle> puzzles);

  // The puzzles of that length only, or all of them; the first of them becomes current.
  // A length that no puzzle has chooses all.
  void ChooseLength(std::optional<int> plies);
  std::optional<int> ChosenLength() const { return length_; }
  // The lengths the collection holds, shortest first.
  std::vector<int> Lengths() const;

  // The puzzles chosen, and where the current one stands among them (from 0).
  std::size_t Count() const { return chosen_.size(); }
  std::size_t Index() const { return index_; }
  // Goes to the chosen puzzle of that index (from 0), one past the last going to the first.
  void GoTo(std::size_t index);
  void Next();
  void Previous();
  // Starts the current puzzle again.
  void Restart();

  bool Empty() const { return chosen_.empty(); }
  const Puzzle& Current() const;
  const Position& Board() const { return board_; }
  Colour Solver() const { return Current().solver; }
  // The plies of the win still to be played by both sides.
  int PliesLeft() const { return pliesLeft_; }
  bool Solved() const { return state_ == State::Solved; }
  bool Failed() const { return state_ == State::Failed; }
  // Solved, failed or its solution shown: no more moves are taken.
  bool Over() const { return state_ != State::Solving; }
  // The moves played in this puzzle, the player's and the program's.
  const std::vector<Move>& Played() const { return played_; }

  PuzzleAnswer Play(Square from, Square to);
  // The solving side's winning move here; none once the puzzle is over.
  std::optional<Move> Hint() const;
  // The hint as a player asks for it: the first time at a position, the piece that wins;
  // from the second on, the whole move.
  std::optional<PuzzleHint> AskHint();
  // Shows the solution: the puzzle starts again and the collection's line is played out
  // to the win, which the player is not counted as having solved.
  void PlaySolution();

  int SolvedCount() const { return solvedCount_; }

 private:
  enum class State { Solving, Solved, Failed, Shown };

  PuzzleAnswer Judge(const Move& move);
  std::optional<Move> BestDefence(int pliesLeft);
  std::optional<Move> HoldingReply(int pliesLeft);
  void PlayMove(const Move& move);

  std::vector<Puzzle> puzzles_;
  std::vector<std::size_t> chosen_;
  std::optional<int> length_;
  std::size_t index_ = 0;
  Position board_{};
  std::vector<Move> line_;
  std::vector<Move> played_;
  int pliesLeft_ = 0;
  int hintsHere_ = 0;
  State state_ = State::Solving;
  std::vector<bool> solved_;
  int solvedCount_ = 0;
  EndgameSolver solver_{std::size_t{4} << 20};
};

}  // namespace loa
