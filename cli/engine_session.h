#pragma once

#include <atomic>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/colour.h"
#include "engine/move.h"
#include "engine/position.h"
#include "engine/start_layouts.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "play/search_limits.h"
#include "record/game_record.h"
#include "record/history.h"

namespace loa::cli {

// One game driven over the engine protocol (docs/engine-protocol.md): it owns the Game
// and answers one command line at a time. A person's moves come in with "play", the
// computer's are asked for with "genmove", and each of them makes its colour a human or
// a computer colour in the Game, so the computer plays exactly as the window's would.
class EngineSession {
 public:
  EngineSession();

  // The answer to one command line: '=' or '?', the line's id if it has one, a space,
  // the result or the error, and an empty line. A line without a command (empty, or only
  // a comment after '#') gets no answer at all.
  std::string Answer(std::string_view line);

  // True once "quit" has been answered.
  bool Finished() const { return finished_; }
  const Game& GetGame() const { return game_; }
  // The threads that search (all the processors it may run on unless set); they change no
  // move of the levels 1 to 6.
  int Threads() const { return ThreadCount(LimitsOf(game_.Settings())); }
  // The players of the game, whose Master player is made before any move needs it.
  const ComputerPlayers& Players() const { return players_; }
  // The players, for a UGI session that takes the engine over before its first move, so
  // that the Master player made here is the one it uses.
  ComputerPlayers TakePlayers() { return std::move(players_); }

 private:
  struct Reply {
    bool ok;
    std::string text;
  };
  struct Request {
    std::vector<std::string_view> args;
    std::string_view rest;  // everything after the command's name, for a file name
  };
  using Handler = Reply (EngineSession::*)(const Request&);
  struct Command {
    std::string_view name;
    std::string_view usage;
    int arguments;  // -1: the rest of the line, which must not be empty
    Handler handler;
  };
  static std::span<const Command> Commands();
  static const Command* FindCommand(std::string_view name);

  Reply Run(std::string_view name, const Request& request);
  Reply ProtocolVersion(const Request&);
  Reply Name(const Request&);
  Reply Version(const Request&);
  Reply ListCommands(const Request&);
  Reply KnownCommand(const Request& request);
  Reply Quit(const Request&);
  Reply Boardsize(const Request& request);
  Reply ClearBoard(const Request&);
  Reply Komi(const Request& request);
  Reply New(const Request& request);
  Reply Set(const Request& request);
  Reply Play(const Request& request);
  Reply Genmove(const Request& request);
  Reply Undo(const Request&);
  Reply Legal(const Request& request);
  Reply Showboard(const Request&);
  Reply Result(const Request&);
  Reply Loadgame(const Request& request);
  Reply Savegame(const Request& request);
  Reply Solve(const Request&);

  // Makes the Master player, its table and its threads now when the Master level is in
  // force, so that no move pays for them.
  void PrepareMaster();
  void StartNewGame(const StartLayout& start);
  // The game begins here: undo stops at this node, and savegame writes from it.
  void MarkStart();
  void FollowStep(const Layout& after, const std::optional<Move>& move);
  GameRecord GameSinceStart() const;

  Game game_;
  ComputerPlayers players_;
  // The place of the history's step where the game began: undo stops there, and
  // savegame writes from it.
  int startPlace_;
  bool finished_ = false;
};

// A command line as GTP cleans it: a tab becomes a space, every other control character is
// removed, and everything from a '#' on is a remark.
std::string CleanCommandLine(std::string_view line);

// The words of a cleaned line, separated by spaces.
std::vector<std::string_view> Words(std::string_view text);

// The colour that has won the game as it stands (Winner).
std::optional<Colour> WinnerOf(const Game& game);

// Sets the level (1 to 6, or master), the Master level's move time in milliseconds,
// node limit a move (0 for none) or strength (1 to 10), the play style or the number of search
// threads from its text, as "set NAME VALUE" does; the reason when the setting or the value is
// refused, which then changes nothing.
std::optional<std::string> ChangeSetting(Game& game, std::string_view setting,
                                         std::string_view value);

// The computer's move for the side to move within the limits, chosen as the window's
// computer chooses at a click with that colour set to the computer: the colour becomes a
// computer colour, the style is laid on, and the game's own players search. The
// position, the side to move and the history stay as they were until the plan is
// committed. Raising `stop` ends the search early (see ComputerPlayers::Plan).
ComputerPlan ChooseComputerMove(Game& game, ComputerPlayers& players, const SearchLimits& limits,
                                const std::atomic<bool>* stop = nullptr);

// Answers the lines of the input on the output, each answer flushed at once, until
// "quit" or the end of the input.
void Serve(EngineSession& session, std::istream& in, std::ostream& out);

}  // namespace loa::cli
