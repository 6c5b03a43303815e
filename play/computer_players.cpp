#include "play/computer_players.h"

#include "ai/search.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "play/master_progress.h"

namespace loa {

namespace {

// The hint's Master player searches as the game's does, with a smaller table of its own.
constexpr std::size_t kAdviserTableBytes = 16u << 20;

// The piece of slot `pieceIndex` exists only while the computer has pieces left.
bool HasPiece(const Position& position, const MoveChoice& choice) {
  return choice.pieceIndex >= 0 && choice.pieceIndex < position.pieceCount[IndexOf(choice.mover)];
}

MovePath PathOf(const Position& position, const MoveChoice& choice) {
  if (!HasPiece(position, choice)) return MovePath{false, {}, {}};
  const Square from = position.pieces[IndexOf(choice.mover)][choice.pieceIndex];
  return MovePath{true, from, MoveTarget(position, from.x, from.y, choice.direction)};
}

// The chosen move as the rules play it; none when they refuse it (no legal move was
// left, or no piece).
std::optional<Move> MoveOf(const Position& position, const MoveChoice& choice) {
  const MovePath path = PathOf(position, choice);
  if (!path.hasPiece) return std::nullopt;
  return FindMove(position, choice.mover, path.from, path.to);
}

// The six levels' move, found by the player with the game's capture values.
ComputerPlan PlanOfLevel(ComputerPlayer& player, const Game& game, const SearchLimits& limits,
                         const CaptureValues& captureValues, ComputerPlayerView& view,
                         const std::atomic<bool>* stop) {
  AlphaBetaSearch& search = player.Search();
  search.SetThreads(ThreadCount(limits));
  search.SetNodeLimit(limits.nodes > 0 ? limits.nodes : kDefaultNodeLimit);
  const Position& position = game.CurrentPosition();
  const MoveChoice choice =
      player.ChooseMove(view, position, game.SideToMove(), limits.level, captureValues, stop);
  ComputerPlan plan;
  plan.mover = choice.mover;
  plan.depth = choice.depth;
  plan.immediateWin = choice.immediateWin;
  plan.path = PathOf(position, choice);
  plan.move = MoveOf(position, choice);
  plan.gameWasOver = IsConnected(choice.workPosition, PlayerNumber(Opponent(choice.mover))) != 0;
  plan.nodes = choice.immediateWin ? 0 : search.LastStats().nodes;
  plan.nodesRanOut = !choice.immediateWin && search.LastStats().stopped;
  return plan;
}

// The move of the Master at the limits' strength.
MasterChoice MasterMove(MasterPlayer& player, const Position& position, Colour mover,
                        const SearchLimits& limits, const master::SearchLimits& masterLimits,
                        ChoiceRandom& random, master::SearchObserver& progress,
                        const std::atomic<bool>* stop) {
  if (limits.strength >= kFullStrength)
    return player.ChooseMove(position, mover, masterLimits, &progress, stop);
  return ChooseWeakened(player, position, mover, masterLimits, StepOf(limits.strength), random,
                        &progress, stop);
}

// The Master player's move; one that connects the mover at once is announced as the six
// levels announce theirs.
ComputerPlan PlanOfMaster(MasterPlayer& player, const Game& game, const SearchLimits& limits,
                          ChoiceRandom& random, ComputerPlayerView& view,
                          const std::atomic<bool>* stop) {
  const master::SearchLimits masterLimits = MasterSearchLimits(limits);
  const Position& position = game.CurrentPosition();
  const Colour mover = game.SideToMove();
  MasterChoice found;
  {
    MasterProgress progress(view, masterLimits.time, position, mover);
    found = MasterMove(player, position, mover, limits, masterLimits, random, progress, stop);
  }
  ComputerPlan plan;
  plan.mover = mover;
  plan.depth = found.depth;
  plan.move = found.move;
  plan.nodes = found.nodes;
  if (found.provenWinner) plan.proven = ProvenWin{*found.provenWinner, found.provenPlies};
  if (!found.move) return plan;
  plan.path = MovePath{true, found.move->from, found.move->to};
  Position after = position;
  Play(after, *found.move, game.CurrentCaptureValues());
  plan.immediateWin = WinnerAfterMove(after, mover) == mover;
  return plan;
}

// What every plan tells of the think itself.
ComputerPlan Finished(ComputerPlan plan, const Game& game, const std::atomic<bool>* stop) {
  plan.stopped = stop != nullptr && stop->load();
  plan.before = game.CurrentPosition();
  return plan;
}

}  // namespace

void ComputerPlayers::FollowGame(const Game& game) {
  if (game.GameStarts() != gameStarts_) NewGame(game);
}

void ComputerPlayers::NewGame(const Game& game) {
  gameStarts_ = game.GameStarts();
  if (master_) master_->NewGame();
  if (masterAdviser_) masterAdviser_->NewGame();
}

MasterPlayer& ComputerPlayers::Made(std::unique_ptr<MasterPlayer>& player, std::size_t tableBytes) {
  if (!player) {
    player = std::make_unique<MasterPlayer>(tableBytes);
    player->UseSolver(useSolver_);
  }
  return *player;
}

void ComputerPlayers::PrepareMaster(std::size_t tableBytes, int threads) {
  if (master_ && tableBytes != masterTableBytes_) master_->ResizeTable(tableBytes);
  masterTableBytes_ = tableBytes;
  Made(master_, masterTableBytes_).Search().SetThreads(threads);
}

void ComputerPlayers::UseSolver(bool use) {
  useSolver_ = use;
  if (master_) master_->UseSolver(use);
  if (masterAdviser_) masterAdviser_->UseSolver(use);
}

ComputerPlan ComputerPlayers::Plan(const Game& game, const SearchLimits& limits,
                                   ComputerPlayerView& view, const std::atomic<bool>* stop) {
  FollowGame(game);
  if (limits.master && game.GoesOn()) {
    MasterPlayer& master = Made(master_, masterTableBytes_);
    return Finished(PlanOfMaster(master, game, limits, masterRandom_, view, stop), game, stop);
  }
  return Finished(PlanOfLevel(computer_, game, limits, game.CurrentCaptureValues(), view, stop),
                  game, stop);
}

ComputerPlan ComputerPlayers::Hint(const Game& game, const SearchLimits& limits,
                                   ComputerPlayerView& view, const std::atomic<bool>* stop) {
  FollowGame(game);
  if (limits.master && game.GoesOn()) {
    MasterPlayer& master = Made(masterAdviser_, kAdviserTableBytes);
    return Finished(PlanOfMaster(master, game, limits, adviserRandom_, view, stop), game, stop);
  }
  const GameSettings& settings = game.Settings();
  const CaptureValues captureValues = CaptureValuesFor(*settings.style, settings.isHuman);
  return Finished(PlanOfLevel(adviser_, game, limits, captureValues, view, stop), game, stop);
}

}  // namespace loa
