#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/engine_session.h"
#include "cli/ugi_fen.h"
#include "engine/move.h"
#include "engine/position.h"
#include "engine/referee.h"
#include "play/computer_players.h"
#include "play/game.h"
#include "record/notation.h"

namespace loa::cli {

// The words of one "go": a depth, which picks the level, and a node limit; the time of
// the move and the clocks, for the Master level (milliseconds, [p1, p2]); with "infinite"
// the best move waits for "stop".
struct GoRequest {
  std::optional<int> depth;
  std::optional<std::uint64_t> nodes;
  std::optional<long long> moveTime;
  std::array<std::optional<long long>, 2> time;
  std::array<std::optional<long long>, 2> increment;
  std::optional<long long> movesToGo;
  bool infinite = false;
};

// What "go" asks, read word by word; the words it does not know are noted and skipped,
// so that a runner always gets its best move.
GoRequest ReadGo(std::span<const std::string_view> args, std::vector<std::string>& notes);

// The limits of the settings, with what "go" asks instead. The Master level's time is
// "movetime", or else planned from the mover's clock, or else the level's own move time
// unless "go" gives a node limit or a depth alone, which reads no clock.
SearchLimits LimitsOfGo(const GoRequest& go, const GameSettings& settings, Colour mover);

// One engine driven over UGI, the Universal Game Interface of general match runners
// (docs/engine-protocol.md). It answers each line as it comes; "go" searches on a
// thread of its own and writes its "info" lines and its "bestmove" when it is done, so
// that "isready" and "stop" are answered meanwhile. Every other command waits for the
// search to end, and ends an infinite one as "stop" does. Nothing it reads can end it
// but "quit" or the end of the input.
class UgiSession {
 public:
  static constexpr int kDefaultHashMiB = 64;
  static constexpr int kMaxHashMiB = 4096;

  // The level, style and threads come from the given game, as the command line set them.
  UgiSession(const Game& settings, std::ostream& out, ComputerPlayers players = {});
  // Waits for a search that is still running.
  ~UgiSession();
  UgiSession(const UgiSession&) = delete;
  UgiSession& operator=(const UgiSession&) = delete;

  void Handle(std::string_view line);
  // True once "quit" has been read.
  bool Finished() const { return finished_; }
  // Waits for a running search to end and write its best move, ending an infinite one
  // as "stop" does.
  void FinishSearch();
  // Ends any running search at once, as "stop" does, and waits for its best move to be
  // written: the input has ended, so no controller is left to wait for it.
  void EndSearch();
  // What the session keeps of the game beside the game object's own record, in bytes.
  std::size_t KeptBytes() const { return moves_.capacity() * sizeof(Move); }
  // The players of the game, whose Master player is made before any search needs it.
  const ComputerPlayers& Players() const { return *players_; }

 private:
  using Args = std::span<const std::string_view>;
  void Emit(const std::string& line);
  void Info(const std::string& text) { Emit("info string " + text); }

  void Introduce();
  void SetOption(Args args);
  // Sets an option that belongs to UGI alone; false for any other name.
  bool SetUgiOption(const std::string& name, std::string_view value);
  // Makes the Master player, its table and its threads now when the Master level is in
  // force.
  void PrepareMaster();
  void RequestStop();
  void NewGame(const FenPosition& start);
  void SetPosition(Args args);
  void Go(Args args);
  void Query(Args args);
  // The game as the engine's referee judges it, with the session's rule for repetitions.
  Verdict Judged() const;
  // The moves of "position", checked from the longest start they share with the game
  // as it stands: the moves after those shared; the reason when one cannot be read, is
  // illegal or follows a win.
  std::optional<std::string> CheckMoves(const FenPosition& start, Args moves,
                                        std::vector<Move>& played, std::size_t& shared) const;
  void Search(GoRequest request);
  std::string ChooseBestMove(const GoRequest& request);

  std::ostream& out_;
  std::mutex outMutex_;
  std::unique_ptr<Game> game_;
  // Kept from game to game, so that the Master's table is made once and cleared.
  std::unique_ptr<ComputerPlayers> players_;
  int hashMiB_ = kDefaultHashMiB;  // the Master's table, made once the Master plays
  FenPosition start_;
  // Played in game_ since start_; the positions between are played again from start_
  // when needed, so that a long game keeps a move, not a position, for each move.
  std::vector<Move> moves_;
  // Runners leave the end of a game to the engine, so by default a repetition ends it.
  RepetitionRule repetition_ = RepetitionRule::Draw;
  bool finished_ = false;

  std::thread search_;
  std::mutex stopMutex_;
  std::condition_variable stopped_;
  bool stopRequested_ = false;
  bool searchInfinite_ = false;
  // Raised by "stop" (and for an infinite search by any other command): the search
  // ends at once.
  std::atomic<bool> cancel_{false};
};

// Answers the lines of the input until "quit" or the end of the input.
void ServeUgi(UgiSession& session, std::istream& in);

// Serves the engine protocol on the input and output, or UGI when ugi is set or the
// first command read is "ugi"; the game's settings carry over into UGI.
void ServeEither(EngineSession& session, bool ugi, std::istream& in, std::ostream& out);

}  // namespace loa::cli
