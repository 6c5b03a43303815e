#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ai/play_styles.h"
#include "engine/colour.h"
#include "engine/move.h"
#include "engine/move_rules.h"
#include "engine/position.h"
#include "engine/start_layouts.h"
#include "record/game_file.h"
#include "record/history.h"

namespace loa {

// What a person's move led to, the mover's own connection counting first.
enum class HumanMoveOutcome { GoesOn, MoverWon, MoverLost };

// Where the computer's chosen piece stands and where its move leads, read before the
// move is applied. hasPiece is false when the computer has no piece left to move.
struct MovePath {
  bool hasPiece;
  Square from;
  Square to;
};

// A win the Master player's search has proved: the colour that wins and the plies from
// the position searched to the end of the game.
struct ProvenWin {
  Colour winner;
  int plies;
};

// The computer's move for the side to move, worked out without changing the game, with
// what the turn shows around it.
struct ComputerPlan {
  Colour mover = Colour::White;
  int depth = 0;                    // the depth searched; 0 after an immediate win
  bool immediateWin = false;        // the move connects the mover, found before any search
  MovePath path{};                  // where the piece slides
  std::optional<Move> move;         // as the rules play it; none when they refuse the choice
  bool gameWasOver = false;         // the colour that does not move was already connected
  bool stopped = false;             // the think was asked to stop: there is nothing to commit
  Position before{};                // the position planned from
  std::optional<ProvenWin> proven;  // what the Master player's search proved, if anything
  std::uint64_t nodes = 0;          // the nodes searched, on all threads; 0 without a search
  bool nodesRanOut = false;         // the six levels' search stopped at its node limit
};

// What committing a plan did.
enum class ComputerMoveOutcome { NotPlayed, GoesOn, GameWasOver };

// What loading a game file did.
struct LoadResult {
  GameFileContents contents;  // the file's problem, if it could not be read or was refused
  bool outOfMemory = false;   // the positions recorded before memory ran out stay
};

// The Master player's level: in force or not (the level 1 to 6 plays then), and its
// limits a move. The node limit and the depth are for tests and protocols; 0 is none.
// The move time counts when it was given (a level of the window, a command), or when
// there is neither a node limit nor a depth: a node or depth limit alone reads no clock.
struct MasterLevel {
  bool inForce = false;
  int moveTimeMs = 1000;
  bool moveTimeGiven = false;
  std::uint64_t nodes = 0;
  int depth = 0;
  int strength = 10;  // 10 the full Master; 1 to 9 the steps below it
};

// The settings of a game, as they are when the program starts.
struct GameSettings {
  std::array<bool, 2> isHuman = {true, false};  // [white, black]
  int level = 3;                                // 1 to 6
  MasterLevel master;
  int threads = 0;  // of every search; 0: as many as there are processors it may run on
  bool showTargets = true;
  const PlayStyle* style = &kNormalStyle;
};

// The name of the file at the path, without its folders: a loaded game's title, and the
// name that the window's title gives the file shown.
std::string FileTitle(const std::string& path);

// One game of Lines of Action and everything that belongs to it: the position, the side
// to move, the history of every position since the game object was made and the
// settings. It is the only way to change any of them. The computer players live beside
// it (ComputerPlayers), and their plans are committed here.
class Game {
 public:
  explicit Game(History::MemoryCheck canGrow = nullptr);

  const Position& CurrentPosition() const { return position_; }
  Colour SideToMove() const { return sideToMove_; }
  const GameSettings& Settings() const { return settings_; }
  bool IsHuman(Colour colour) const { return settings_.isHuman[IndexOf(colour)]; }
  const CaptureValues& CurrentCaptureValues() const { return captureValues_; }
  // The depth of the computer's last search; 2 after a new game or a load.
  int SearchDepth() const { return searchDepth_; }
  const History& Record() const { return history_; }
  // How many times a game has begun in this object (New Game, a set-up, a load): what
  // the computer players learnt of a game counts only until the next begins.
  std::uint64_t GameStarts() const { return gameStarts_; }

  void SetHuman(Colour colour, bool human) { settings_.isHuman[IndexOf(colour)] = human; }
  void SetLevel(int level) { settings_.level = level; }
  void SetMasterLevel(const MasterLevel& master) { settings_.master = master; }
  void SetThreads(int threads) { settings_.threads = threads; }
  void SetStyle(const PlayStyle& style) { settings_.style = &style; }
  void SetShowTargets(bool show) { settings_.showTargets = show; }
  // For a position set up to be studied, as the command line allows; play itself passes
  // the turn on its own.
  void SetSideToMove(Colour colour) { SetSide(colour); }

  // Lays the style in force onto the two colours according to who plays them. The turn
  // flow does so at the start of every click, so changes of style and players take
  // effect at the next click.
  void ApplyPlayStyle();

  // The layout becomes the current position with white to move. Every layout but the
  // standard one is recorded behind the history cursor; the standard new game leaves
  // the history alone, so its first move is recorded behind the node the cursor is on.
  void NewGame(const StartLayout& start);
  // The layout becomes the current position and is recorded, with the side to move, as
  // the start of a game of the title.
  void StartFrom(const Layout& layout, const std::string& title = "Set-up position",
                 Colour sideToMove = Colour::White);

  // Whether the piece on from, moved towards to, lands there: the test of a person's
  // move, tried on a copy of the position.
  bool AcceptsHumanMove(Square from, Square to) const;
  // Plays a move that AcceptsHumanMove accepts, records it and passes the turn.
  HumanMoveOutcome PlayHumanMove(Square from, Square to);

  // The win the Master player proved when it played the move that led to the position
  // shown, counted from there; none once the position has changed.
  std::optional<ProvenWin> ProvenWinHere() const;

  // Neither colour is connected in the position shown.
  bool GoesOn() const;
  // Whether the computer's turn and the hint search with the Master player: its level is
  // in force and the game goes on.
  bool ThinksAsMaster() const { return settings_.master.inForce && GoesOn(); }

  // The second half of the computer's turn, whose plan ComputerPlayers::Plan makes.
  // Applies the planned move, records the result and passes the turn; a move that the
  // rules refuse (no legal move was left, or no piece) records the position unchanged,
  // so that every recorded node stays one turn from the one before. A stopped plan, or
  // one made for another position or side, changes nothing.
  ComputerMoveOutcome CommitComputerMove(const ComputerPlan& plan);

  // Step through the history, the side to move toggling with each step, except onto a
  // step whose side was given (loaded from a file that stores it, or set up), which is
  // shown with that side; false at either end, where nothing changes.
  bool TakeBack();
  bool Replay();

  // Steps through the history to its node, counting the first as 0, as that many take
  // backs or replays would; false, with nothing changed, for a node the history lacks.
  bool GoToNode(int node);

  // Turns the current position a quarter turn; the history keeps the unrotated one.
  void Rotate();

  // Reads every complete position of the file, records them behind the cursor and shows
  // the first node of the history with white to move, as Load Game always has, or the
  // file's last position, for play to go on from there. Stepping onto the file's
  // positions shows the sides to move that the file gives. A file of the program's own
  // gives none: stepping passes the turn, and its last position, shown at once, takes
  // the side that the turn passing from white at the file's first gives it. A file that
  // cannot be read, or that is refused, changes nothing.
  enum class Shown { FirstNode, LastPosition };
  LoadResult Load(const std::string& path, Shown shown = Shown::FirstNode);
  // Writes the whole history (SaveGameToFile); a failed save leaves the file that was
  // there. An SGF file also keeps the notes, one per step (an analysis's values).
  GameSaveResult Save(const std::string& path, std::span<const PositionNote> notes = {}) const;

 private:
  void ResetTurn();
  void PassTurn() { SetSide(Opponent(sideToMove_)); }
  void SetSide(Colour colour) { sideToMove_ = steppedSide_ = colour; }
  void RecordPlayed(const Position& before, const std::optional<Move>& move);
  bool ShowStep(const Position* shown);
  void ShowLastPosition();

  Position position_;
  Colour sideToMove_ = Colour::White;
  // The side that passing the turn at every step gives, which differs from the side to
  // move only on a step whose side was given: stepping on from there goes on as if the
  // step had not given it, so that stepping back and forth shows every step alike.
  Colour steppedSide_ = Colour::White;
  History history_;
  GameSettings settings_;
  CaptureValues captureValues_;
  int searchDepth_ = 2;
  std::uint64_t gameStarts_ = 0;
  // The last proven win, with the position and side to move it counts from.
  std::optional<ProvenWin> provenWin_;
  Position provenAt_{};
  Colour provenSide_ = Colour::White;
  // The title of a standard new game until its first move is recorded.
  std::string pendingTitle_;
};

}  // namespace loa
