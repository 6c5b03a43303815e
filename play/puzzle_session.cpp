#include "play/puzzle_session.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/legal_moves.h"
#include "engine/playable.h"

namespace loa {

namespace {

// Enough for every defence of the collection's wins, the same answer on every machine.
constexpr std::uint64_t kJudgeNodes = 2'000'000;

SolveLimits WithinPlies(int plies) {
  return SolveLimits{kJudgeNodes, plies, true};
}

bool WinsWithin(const SolveResult& result, SolveOutcome outcome, int plies) {
  return result.outcome == outcome && result.plies <= plies;
}

std::optional<Puzzle> PuzzleOfGame(const GameRecord& record, const GameBegin& begin,
                                   std::size_t end) {
  Puzzle puzzle{begin.title, record.positions[begin.position], Colour::White, {}};
  for (std::size_t i = begin.position; i + 1 < end; ++i) {
    if (!record.moves[i]) return std::nullopt;
    puzzle.solution.push_back(*record.moves[i]);
  }
  if (puzzle.solution.empty()) return std::nullopt;
  puzzle.solver = puzzle.solution.front().mover;
  return puzzle;
}

}  // namespace

std::vector<Puzzle> PuzzlesOf(const GameRecord& record) {
  std::vector<Puzzle> puzzles;
  const std::vector<GameBegin> games = GamesOf(record);
  for (std::size_t i = 0; i < games.size(); ++i) {
    std::optional<Puzzle> puzzle = PuzzleOfGame(record, games[i], GameEnd(record, games, i));
    if (puzzle) puzzles.push_back(std::move(*puzzle));
  }
  return puzzles;
}

PuzzleSession::PuzzleSession(std::vector<Puzzle> puzzles)
    : puzzles_(std::move(puzzles)), solved_(puzzles_.size(), false) {
  ChooseLength(std::nullopt);
}

void PuzzleSession::ChooseLength(std::optional<int> plies) {
  const std::vector<int> lengths = Lengths();
  if (plies && std::find(lengths.begin(), lengths.end(), *plies) == lengths.end()) plies.reset();
  length_ = plies;
  chosen_.clear();
  for (std::size_t i = 0; i < puzzles_.size(); ++i) {
    if (!plies || puzzles_[i].Plies() == *plies) chosen_.push_back(i);
  }
  GoTo(0);
}

std::vector<int> PuzzleSession::Lengths() const {
  std::set<int> lengths;
  for (const Puzzle& puzzle : puzzles_) lengths.insert(puzzle.Plies());
  return {lengths.begin(), lengths.end()};
}

void PuzzleSession::GoTo(std::size_t index) {
  index_ = chosen_.empty() ? 0 : index % chosen_.size();
  Restart();
}

void PuzzleSession::Next() {
  GoTo(index_ + 1);
}

void PuzzleSession::Previous() {
  GoTo(index_ == 0 ? chosen_.size() - 1 : index_ - 1);
}

void PuzzleSession::Restart() {
  played_.clear();
  hintsHere_ = 0;
  state_ = State::Solving;
  if (chosen_.empty()) return;
  board_ = PositionOf(Current().start);
  line_ = Current().solution;
  pliesLeft_ = Current().Plies();
}

const Puzzle& PuzzleSession::Current() const {
  return puzzles_[chosen_[index_]];
}

PuzzleAnswer PuzzleSession::Play(Square from, Square to) {
  if (Empty() || Over()) return PuzzleAnswer{PuzzleVerdict::Over};
  const std::optional<Move> move = FindMove(board_, Solver(), from, to);
  if (!move) return PuzzleAnswer{PuzzleVerdict::Illegal};
  PuzzleAnswer answer = Judge(*move);
  answer.played = move;
  if (answer.verdict == PuzzleVerdict::Wrong) state_ = State::Failed;
  if (answer.verdict == PuzzleVerdict::Solved) {
    state_ = State::Solved;
    if (!solved_[chosen_[index_]]) ++solvedCount_;
    solved_[chosen_[index_]] = true;
  }
  return answer;
}

// The move is played; a right one is answered by the longest defence at once.
PuzzleAnswer PuzzleSession::Judge(const Move& move) {
  const Colour defender = Opponent(Solver());
  PlayMove(move);
  const std::optional<Colour> winner = Winner(board_, defender);
  if (winner == Solver()) return PuzzleAnswer{PuzzleVerdict::Solved};
  if (winner) return PuzzleAnswer{PuzzleVerdict::Wrong, {}, {}, winner};
  const SolveResult result = solver_.Solve(board_, defender, WithinPlies(pliesLeft_));
  if (!WinsWithin(result, SolveOutcome::Loss, pliesLeft_) || result.line.empty()) {
    return PuzzleAnswer{PuzzleVerdict::Wrong, {}, BestDefence(pliesLeft_)};
  }
  const Move reply = result.line.front();
  PlayMove(reply);
  line_.assign(result.line.begin() + 1, result.line.end());
  return PuzzleAnswer{PuzzleVerdict::Right, {}, reply};
}

// The defender's best reply where the solver finds it beyond the plies left: its win, or
// its longest resistance, which outlasts them; else any reply that holds.
std::optional<Move> PuzzleSession::BestDefence(int pliesLeft) {
  const SolveResult result = solver_.Solve(board_, Opponent(Solver()), SolveLimits{kJudgeNodes});
  if (result.outcome != SolveOutcome::Unknown && !result.line.empty()) return result.line.front();
  return HoldingReply(pliesLeft);
}

// A reply after which the solving side has no win within the plies that would be left.
std::optional<Move> PuzzleSession::HoldingReply(int pliesLeft) {
  const Colour defender = Opponent(Solver());
  for (const Move& reply : LegalMoves(board_, defender)) {
    Position after = board_;
    loa::Play(after, reply, kCellsOnly);
    const std::optional<Colour> winner = Winner(after, Solver());
    if (winner == defender) return reply;
    if (winner) continue;
    if (pliesLeft <= 1) return reply;
    const SolveResult result = solver_.Solve(after, Solver(), WithinPlies(pliesLeft - 1));
    if (!WinsWithin(result, SolveOutcome::Win, pliesLeft - 1)) return reply;
  }
  return std::nullopt;
}

void PuzzleSession::PlayMove(const Move& move) {
  loa::Play(board_, move, kCellsOnly);
  played_.push_back(move);
  --pliesLeft_;
  hintsHere_ = 0;
}

std::optional<Move> PuzzleSession::Hint() const {
  if (Over() || line_.empty()) return std::nullopt;
  return line_.front();
}

std::optional<PuzzleHint> PuzzleSession::AskHint() {
  const std::optional<Move> move = Hint();
  if (!move) return std::nullopt;
  return PuzzleHint{*move, ++hintsHere_ > 1};
}

void PuzzleSession::PlaySolution() {
  if (Empty()) return;
  Restart();
  for (const Move& move : Current().solution) PlayMove(move);
  line_.clear();
  state_ = State::Shown;
}

}  // namespace loa
