#include "play/game.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "ai/processors.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "record/system_names.h"

namespace loa {

namespace {

Position SetUp(const Layout& layout) {
  Position position{};
  SetupPosition(position, layout);
  return position;
}

// The piece of slot `pieceIndex` exists only while the computer has pieces left.
bool HasPiece(const Position& position, const MoveChoice& choice) {
  return choice.pieceIndex >= 0 && choice.pieceIndex < position.pieceCount[IndexOf(choice.mover)];
}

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
    if (!history.Record(SetUp(game.positions[i]), move, gameTitle, side, note, sideGiven, info))
      return false;
  }
  return true;
}

bool SameCells(const Position& a, const Position& b) {
  return std::equal(std::begin(a.cells), std::end(a.cells), std::begin(b.cells));
}

// The hint's Master player searches as the game's does, with a smaller table of its own.
constexpr std::size_t kAdviserTableBytes = 16u << 20;

// The steps of a Master search's progress bar.
constexpr int kProgressSteps = 50;

// The progress bar of a Master search. A timed search moves it with the clock, a step
// every fiftieth of the move time, from a thread of its own; one without a time moves it
// a step per completed depth. When the search returns, the bar is full.
class MasterProgress : public master::SearchObserver {
 public:
  MasterProgress(ComputerPlayerView& view, std::chrono::milliseconds time) : view_(view) {
    view_.TurnStarted(kProgressSteps);
    if (time.count() <= 0) return;
    ticker_ = std::thread([this, step = time / kProgressSteps] {
      std::unique_lock lock(mutex_);
      while (!done_.wait_for(lock, step, [this] { return finished_; })) Step();
    });
  }
  ~MasterProgress() override {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    if (ticker_.joinable()) ticker_.join();
    while (steps_ < kProgressSteps) Step();
  }
  MasterProgress(const MasterProgress&) = delete;
  MasterProgress& operator=(const MasterProgress&) = delete;

  void DepthCompleted(const master::SearchInfo&) override {
    if (!ticker_.joinable()) Step();
  }

 private:
  void Step() {
    if (steps_ >= kProgressSteps) return;
    ++steps_;
    view_.CandidateStarted();
  }

  ComputerPlayerView& view_;
  std::thread ticker_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  int steps_ = 0;  // by the ticker while it runs, by the search's thread otherwise
};

// The Master player's move as the turn flow takes a choice: its slot and direction
// replay it; a move that connects the mover at once is announced as the six levels
// announce theirs. Without a move the slot is none, and nothing slides.
MoveChoice ChoiceOf(const Position& position, Colour mover, const MasterChoice& found,
                    const CaptureValues& captureValues) {
  MoveChoice choice{mover, -1, 0, false, found.depth, position};
  if (!found.move) return choice;
  choice.pieceIndex = found.move->slot;
  choice.direction = found.move->direction;
  Position after = position;
  Play(after, *found.move, captureValues);
  if (WinnerAfterMove(after, mover) == mover) {
    choice.immediateWin = true;
    choice.workPosition = after;
  }
  return choice;
}

std::optional<ProvenWin> ProvenWinOf(const MasterChoice& found) {
  if (!found.provenWinner) return std::nullopt;
  return ProvenWin{*found.provenWinner, found.provenPlies};
}

// The Master player searches only a game that is not over.
bool GameGoesOn(const Position& position, Colour mover) {
  return IsConnected(position, PlayerNumber(mover)) == 0 &&
         IsConnected(position, PlayerNumber(Opponent(mover))) == 0;
}

}  // namespace

std::string FileTitle(const std::string& path) {
  return system_names::TextOf(system_names::PathOf(path).filename());
}

Game::Game(History::MemoryCheck canGrow)
    : position_(SetUp(NormalLayout)),
      history_(position_, std::string(StartLayouts()[0].menuText), canGrow) {
  ApplyPlayStyle();
}

void Game::ApplyPlayStyle() {
  captureValues_ = CaptureValuesFor(*settings_.style, settings_.isHuman);
}

// Whatever begins a game begins the Master player's too.
void Game::ResetTurn() {
  searchDepth_ = 2;
  SetSide(Colour::White);
  provenWin_.reset();
  if (master_) master_->NewGame();
  if (masterAdviser_) masterAdviser_->NewGame();
}

// The standard new game records nothing, so its title waits for the first step that it
// records.
void Game::NewGame(const StartLayout& start) {
  position_ = SetUp(start.layout);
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
  position_ = SetUp(layout);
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

std::optional<Move> Game::MoveOf(const MoveChoice& choice) const {
  if (!HasPiece(position_, choice)) return std::nullopt;
  const Square from = position_.pieces[IndexOf(choice.mover)][choice.pieceIndex];
  const Square to = MoveTarget(position_, from.x, from.y, choice.direction);
  return FindMove(position_, choice.mover, from, to);
}

MovePath Game::PathOf(const MoveChoice& choice) const {
  if (!HasPiece(position_, choice)) return MovePath{false, {}, {}};
  const Square from = position_.pieces[IndexOf(choice.mover)][choice.pieceIndex];
  return MovePath{true, from, MoveTarget(position_, from.x, from.y, choice.direction)};
}

master::SearchLimits Game::MasterLimits() const {
  const MasterLevel& level = settings_.master;
  master::SearchLimits limits;
  limits.depth = level.depth;
  limits.nodes = level.nodes;
  limits.time = std::chrono::milliseconds(level.moveTimeMs);
  limits.threads = level.threads > 0 ? level.threads : AvailableProcessors();
  return limits;
}

ComputerPlan Game::PlanMasterMove(ComputerPlayerView& view, const std::atomic<bool>* stop) {
  if (!master_) master_ = std::make_unique<MasterPlayer>();
  const master::SearchLimits limits = MasterLimits();
  MasterChoice found;
  {
    MasterProgress progress(view, limits.time);
    found = master_->ChooseMove(position_, sideToMove_, limits, &progress, stop);
  }
  ComputerPlan plan;
  plan.choice = ChoiceOf(position_, sideToMove_, found, captureValues_);
  plan.path = PathOf(plan.choice);
  plan.move = found.move;
  plan.proven = ProvenWinOf(found);
  plan.masterNodes = found.nodes;
  plan.stopped = stop != nullptr && stop->load();
  plan.before = position_;
  return plan;
}

std::optional<ProvenWin> Game::ProvenWinHere() const {
  if (!provenWin_ || provenSide_ != sideToMove_ || !SameCells(provenAt_, position_))
    return std::nullopt;
  return provenWin_;
}

bool Game::ThinksAsMaster() const {
  return settings_.master.inForce && GameGoesOn(position_, sideToMove_);
}

ComputerPlan Game::PlanComputerMove(ComputerPlayerView& view, const std::atomic<bool>* stop) {
  if (ThinksAsMaster()) return PlanMasterMove(view, stop);
  ComputerPlan plan;
  plan.choice =
      computer_.ChooseMove(view, position_, sideToMove_, settings_.level, captureValues_, stop);
  plan.path = PathOf(plan.choice);
  plan.move = MoveOf(plan.choice);
  plan.gameWasOver =
      IsConnected(plan.choice.workPosition, PlayerNumber(Opponent(plan.choice.mover))) != 0;
  plan.stopped = stop != nullptr && stop->load();
  plan.before = position_;
  return plan;
}

ComputerMoveOutcome Game::CommitComputerMove(const ComputerPlan& plan) {
  if (plan.stopped || plan.choice.mover != sideToMove_ || !SameCells(plan.before, position_))
    return ComputerMoveOutcome::NotPlayed;
  if (plan.move) {
    Play(position_, *plan.move, captureValues_);
    RecordPlayed(plan.before, *plan.move);
  } else {
    RecordPlayed(position_, std::nullopt);
  }
  if (!plan.choice.immediateWin) searchDepth_ = plan.choice.depth;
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

MoveChoice Game::Hint(ComputerPlayerView& view, const std::atomic<bool>* stop) {
  const CaptureValues captureValues = CaptureValuesFor(*settings_.style, settings_.isHuman);
  if (ThinksAsMaster()) {
    if (!masterAdviser_) masterAdviser_ = std::make_unique<MasterPlayer>(kAdviserTableBytes);
    const master::SearchLimits limits = MasterLimits();
    MasterProgress progress(view, limits.time);
    const MasterChoice found =
        masterAdviser_->ChooseMove(position_, sideToMove_, limits, &progress, stop);
    return ChoiceOf(position_, sideToMove_, found, captureValues);
  }
  return adviser_.ChooseMove(view, position_, sideToMove_, settings_.level, captureValues, stop);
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
