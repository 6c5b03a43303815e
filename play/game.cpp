#include "play/game.h"

#include <algorithm>
#include <memory>

#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "record/system_names.h"

namespace loa {

namespace {

// The file's first position is set up behind the cursor; the others follow as the file's
// games give them, each with what the file noted of it and the side to move it gave, and
// each game's first with what the file told of the game. The
// first game is named after the file; each later one keeps its own name, else the file's.
bool RecordAll(History& history, const GameFileContents& contents, const std::string& title) {
  const GameRecord& game = contents.game;
  const bool sideGiven = contents.format != GameFormat::Loa;
  const std::vector<GameBegin> games = GamesOf(game);
  std::vector<GameBegin>::const_iterator begin = games.begin();
  Colour side = game.firstSideToMove;
  for (std::size_t i = 0; i < game.positions.size(); ++i) {
    std::string gameTitle;
    std::shared_ptr<const GameInfo> info;
    if (begin != games.end() && begin->position == i) {
      gameTitle = i == 0 || begin->title.empty() ? title : begin->title;
      if (begin->info != GameInfo{}) info = std::make_shared<const GameInfo>(begin->info);
      ++begin;
    }
    const std::optional<Move> move = i == 0 ? std::nullopt : game.moves[i - 1];
    if (i > 0) side = move ? Opponent(move->mover) : Opponent(side);
    if (i < game.sidesToMove.size()) side = game.sidesToMove[i];
    const PositionNote note = i < game.notes.size() ? game.notes[i] : PositionNote{};
    if (!history.Record(PositionOf(game.positions[i]), move, gameTitle, side, note, sideGiven,
                        info))
      return false;
  }
  return true;
}

bool SameCells(const Position& a, const Position& b) {
  return std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells));
}

}  // namespace

std::string FileTitle(const std::string& path) {
  return system_names::TextOf(system_names::PathOf(path).filename());
}

Game::Game(History::MemoryCheck canGrow)
    : position_(PositionOf(NormalLayout)),
      history_(position_, std::string(StartLayouts()[0].menuText), canGrow) {
  ApplyPlayStyle();
}

void Game::ApplyPlayStyle() {
  captureValues_ = CaptureValuesFor(*settings_.style, settings_.isHuman);
}

// Whatever begins a game begins the computer players' too.
void Game::ResetTurn() {
  searchDepth_ = 2;
  SetSide(Colour::White);
  provenWin_.reset();
  ++gameStarts_;
}

// The standard new game records nothing, so its title waits for the first step that it
// records.
void Game::NewGame(const StartLayout& start) {
  position_ = PositionOf(start.layout);
  const std::string title(start.menuText);
  pendingTitle_.clear();
  if (IsStandardStart(start)) {
    pendingTitle_ = title;
  } else {
    history_.Record(position_, std::nullopt, title);
  }
  ResetTurn();
}

void Game::StartFrom(const Layout& layout, const std::string& title, Colour sideToMove) {
  position_ = PositionOf(layout);
  pendingTitle_.clear();
  history_.Record(position_, std::nullopt, title, sideToMove, {}, true);
  ResetTurn();
  SetSide(sideToMove);
}

// A move is kept in the history when it was played from the position the history shows,
// or as the first move of a standard new game; after a quarter turn, which the history
// does not see, the step reads as a position set up.
void Game::RecordPlayed(const Position& before, const std::optional<Move>& move) {
  const Colour next = Opponent(sideToMove_);
  if (!pendingTitle_.empty()) {
    history_.Record(position_, move, pendingTitle_, next);
    pendingTitle_.clear();
    return;
  }
  const bool fromCursor = SameCells(before, history_.CursorStep().position);
  history_.Record(position_, fromCursor ? move : std::nullopt, {}, next);
}

bool Game::AcceptsHumanMove(Square from, Square to) const {
  return FindMove(position_, sideToMove_, from, to).has_value();
}

HumanMoveOutcome Game::PlayHumanMove(Square from, Square to) {
  const std::optional<Move> move = FindMove(position_, sideToMove_, from, to);
  if (!move) return HumanMoveOutcome::GoesOn;
  const Colour mover = sideToMove_;
  const Position before = position_;
  Play(position_, *move, captureValues_);
  RecordPlayed(before, *move);
  PassTurn();
  const std::optional<Colour> winner = Winner(position_, sideToMove_);
  if (!winner) return HumanMoveOutcome::GoesOn;
  return *winner == mover ? HumanMoveOutcome::MoverWon : HumanMoveOutcome::MoverLost;
}

std::optional<ProvenWin> Game::ProvenWinHere() const {
  if (!provenWin_ || provenSide_ != sideToMove_ || !SameCells(provenAt_, position_))
    return std::nullopt;
  return provenWin_;
}

bool Game::GoesOn() const {
  return !Winner(position_, sideToMove_);
}

ComputerMoveOutcome Game::CommitComputerMove(const ComputerPlan& plan) {
  if (plan.stopped || plan.mover != sideToMove_ || !SameCells(plan.before, position_))
    return ComputerMoveOutcome::NotPlayed;
  if (plan.move) {
    Play(position_, *plan.move, captureValues_);
    RecordPlayed(plan.before, *plan.move);
  } else {
    RecordPlayed(position_, std::nullopt);
  }
  if (!plan.immediateWin) searchDepth_ = plan.depth;
  PassTurn();
  provenWin_.reset();
  if (plan.proven && plan.proven->plies > 1) {
    provenWin_ = ProvenWin{plan.proven->winner, plan.proven->plies - 1};
    provenAt_ = position_;
    provenSide_ = sideToMove_;
  }
  return plan.gameWasOver ? ComputerMoveOutcome::GameWasOver : ComputerMoveOutcome::GoesOn;
}

bool Game::ShowStep(const Position* shown) {
  if (shown == nullptr) return false;
  pendingTitle_.clear();
  position_ = *shown;
  steppedSide_ = Opponent(steppedSide_);
  const HistoryStep& step = history_.CursorStep();
  sideToMove_ = step.sideGiven ? step.sideToMove : steppedSide_;
  return true;
}

bool Game::TakeBack() {
  return ShowStep(history_.StepBack());
}

bool Game::Replay() {
  return ShowStep(history_.StepForward());
}

bool Game::GoToNode(int node) {
  if (node < 0 || node > history_.LastPlace()) return false;
  int cursor = history_.CursorPlace();
  for (; cursor > node; --cursor) TakeBack();
  for (; cursor < node; ++cursor) Replay();
  return true;
}

void Game::Rotate() {
  RotateCells(position_);
}

LoadResult Game::Load(const std::string& path, Shown shown) {
  LoadResult result{ReadGameFile(path)};
  if (!result.contents.ok()) return result;
  ResetTurn();
  pendingTitle_.clear();
  result.outOfMemory = !RecordAll(history_, result.contents, FileTitle(path));
  position_ = history_.RewindToFirst();
  if (shown == Shown::LastPosition) ShowLastPosition();
  return result;
}

// Stepping there keeps the history's stepping as it is for every step before; a file that
// gives no sides has its last position take the side its place in the file gives it.
void Game::ShowLastPosition() {
  GoToNode(history_.LastPlace());
  const HistoryStep& last = history_.CursorStep();
  if (!last.sideGiven) SetSide(last.sideToMove);
}

GameSaveResult Game::Save(const std::string& path, std::span<const PositionNote> notes) const {
  return SaveGameToFile(path, history_, notes);
}

}  // namespace loa
