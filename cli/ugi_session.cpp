#include "cli/ugi_session.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "ai/play_styles.h"
#include "ai/processors.h"
#include "cli/colour_names.h"
#include "cli/options.h"
#include "cli/protocol_line.h"
#include "engine/legal_moves.h"
#include "engine/start_layouts.h"
#include "record/text_words.h"

namespace loa::cli {

namespace {

constexpr std::string_view kAuthor = "The Lines Of Action developers";
// The move of "bestmove" when there is none to make.
constexpr std::string_view kNoMove = "0000";

bool SameMove(const notation::WrittenMove& written, const Move& move) {
  return written.from.x == move.from.x && written.from.y == move.from.y &&
         written.to.x == move.to.x && written.to.y == move.to.y;
}

bool SameStart(const FenPosition& a, const FenPosition& b) {
  return a.layout == b.layout && a.sideToMove == b.sideToMove;
}

Colour SideAfter(const FenPosition& start, std::size_t moves) {
  return moves % 2 == 0 ? start.sideToMove : Opponent(start.sideToMove);
}

// The side to move has no move to make, which ends the game in a draw.
bool NoMoveLeft(const Game& game) {
  return LegalMoves(game.CurrentPosition(), game.SideToMove()).empty();
}

// A new game with the level, the style and the search threads of the other.
std::unique_ptr<Game> GameWithSettingsOf(const Game& other) {
  auto game = std::make_unique<Game>();
  game->SetLevel(other.Settings().level);
  game->SetMasterLevel(other.Settings().master);
  game->SetStyle(*other.Settings().style);
  game->SetThreads(other.Settings().threads);
  return game;
}

}  // namespace

GoRequest ReadGo(std::span<const std::string_view> args, std::vector<std::string>& notes) {
  GoRequest go;
  constexpr std::string_view kTimes[] = {"p1time", "p2time",   "p1inc",
                                         "p2inc",  "movetime", "movestogo"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "infinite") {
      go.infinite = true;
      continue;
    }
    const bool known = word == "depth" || word == "nodes" ||
                       std::find(std::begin(kTimes), std::end(kTimes), word) != std::end(kTimes);
    if (!known) {
      notes.push_back("unknown word " + Quote(word) + " in go");
      continue;
    }
    // The word after it is its value, read or not.
    const std::optional<long long> value =
        ++i < args.size() ? ParseInteger(args[i], 0, std::numeric_limits<long long>::max())
                          : std::nullopt;
    if (!value) {
      notes.push_back(std::string(word) + " takes a whole number");
      continue;
    }
    if (word == "depth") go.depth = static_cast<int>(std::min(*value, 1000LL));
    if (word == "nodes") go.nodes = static_cast<std::uint64_t>(std::max(*value, 1LL));
    if (word == "movetime") go.moveTime = *value;
    if (word == "p1time") go.time[0] = *value;
    if (word == "p2time") go.time[1] = *value;
    if (word == "p1inc") go.increment[0] = *value;
    if (word == "p2inc") go.increment[1] = *value;
    if (word == "movestogo") go.movesToGo = *value;
  }
  return go;
}

SearchLimits LimitsOfGo(const GoRequest& go, const GameSettings& settings, Colour mover) {
  SearchLimits limits = LimitsOf(settings);
  if (go.nodes) limits.nodes = *go.nodes;
  if (!limits.master) {
    if (go.depth) limits.level = std::clamp(*go.depth, 1, 6);
    return limits;
  }
  if (go.depth) limits.depth = std::clamp(*go.depth, 1, master::kMaxDepth);
  const std::optional<long long> left = go.time[IndexOf(mover)];
  if (go.infinite || (!go.moveTime && !left && (go.nodes || go.depth))) {
    limits.moveTime = std::chrono::milliseconds(0);
  } else if (go.moveTime) {
    limits.moveTime = std::chrono::milliseconds(std::clamp(*go.moveTime, 1LL, kMaxMoveTimeMs));
  } else if (left) {
    limits.clock =
        master::GameClock{std::chrono::milliseconds(*left),
                          std::chrono::milliseconds(go.increment[IndexOf(mover)].value_or(0)),
                          go.movesToGo.value_or(0)};
  }
  return limits;
}

UgiSession::UgiSession(const Game& settings, std::ostream& out, ComputerPlayers players)
    : out_(out),
      game_(GameWithSettingsOf(settings)),
      players_(std::make_unique<ComputerPlayers>(std::move(players))) {
  NewGame({NormalLayout, Colour::White});
}

void UgiSession::PrepareMaster() {
  if (game_->Settings().master.inForce) {
    players_->PrepareMaster(static_cast<std::size_t>(hashMiB_) << 20,
                            ThreadCount(LimitsOf(game_->Settings())));
  }
}

UgiSession::~UgiSession() {
  FinishSearch();
}

void UgiSession::Emit(const std::string& line) {
  const std::lock_guard lock(outMutex_);
  out_ << line << '\n' << std::flush;
}

void UgiSession::RequestStop() {
  {
    const std::lock_guard lock(stopMutex_);
    stopRequested_ = true;
    cancel_ = true;
  }
  stopped_.notify_all();
}

void UgiSession::EndSearch() {
  RequestStop();
  FinishSearch();
}

void UgiSession::FinishSearch() {
  {
    const std::lock_guard lock(stopMutex_);
    stopRequested_ = true;
    // Only an infinite search waits for a stop; any other ends by itself.
    if (searchInfinite_) cancel_ = true;
  }
  stopped_.notify_all();
  if (search_.joinable()) search_.join();
  stopRequested_ = false;
  searchInfinite_ = false;
  cancel_ = false;
}

void UgiSession::Handle(std::string_view line) {
  const std::string clean = CleanCommandLine(line);
  const std::vector<std::string_view> words = Words(clean);
  if (words.empty()) return;
  const std::string_view command = words.front();
  const Args args = Args(words).subspan(1);
  if (command == "isready") return Emit("readyok");
  // The running search ends now and writes its best move.
  if (command == "stop") return RequestStop();
  FinishSearch();
  if (command == "ugi") return Introduce();
  if (command == "setoption") return SetOption(args);
  if (command == "uginewgame") return NewGame({NormalLayout, Colour::White});
  if (command == "position") return SetPosition(args);
  if (command == "go") return Go(args);
  if (command == "query") return Query(args);
  if (command == "quit") {
    finished_ = true;
    return;
  }
  Info("unknown command " + Quote(command));
}

void UgiSession::Introduce() {
  const GameSettings& settings = game_->Settings();
  Emit("id name Lines Of Action " LOA_VERSION);
  Emit("id author " + std::string(kAuthor));
  std::string levels = "option name level type combo default " +
                       (settings.master.inForce ? "master" : std::to_string(settings.level));
  for (int level = 1; level <= 6; ++level) levels += " var " + std::to_string(level);
  Emit(levels + " var master");
  std::string styles = "option name style type combo default " + std::string(settings.style->name);
  for (const PlayStyle& style : PlayStyles()) styles += " var " + std::string(style.name);
  Emit(styles);
  Emit("option name threads type spin default " + std::to_string(ThreadCount(LimitsOf(settings))) +
       " min 1 max " + std::to_string(kMaxThreads));
  Emit("option name movetime type spin default " + std::to_string(settings.master.moveTimeMs) +
       " min 1 max " + std::to_string(kMaxMoveTimeMs));
  Emit("option name strength type spin default " + std::to_string(settings.master.strength) +
       " min " + std::to_string(kMinStrength) + " max " + std::to_string(kFullStrength));
  Emit("option name hash type spin default " + std::to_string(kDefaultHashMiB) + " min 1 max " +
       std::to_string(kMaxHashMiB));
  Emit("option name solver type check default true");
  Emit("option name repetition type combo default " +
       std::string(repetition_ == RepetitionRule::Draw ? "draw" : "ignore") +
       " var draw var ignore");
  Emit("ugiok");
}

// "setoption name NAME value VALUE", the name in any case.
void UgiSession::SetOption(Args args) {
  const auto value = std::find(args.begin(), args.end(), "value");
  if (args.empty() || args.front() != "name" || value == args.begin() + 1 ||
      value + 1 >= args.end()) {
    return Info("usage: setoption name NAME value VALUE");
  }
  const std::string name = text_words::LowerCase(Joined(Args(args.begin() + 1, value), ' '));
  const std::string text = Joined(Args(value + 1, args.end()), ' ');
  if (!SetUgiOption(name, text)) {
    if (const std::optional<std::string> problem = ChangeSetting(*game_, name, text)) {
      return Info(*problem);
    }
  }
  if (name == "threads") {
    const int threads = game_->Settings().threads;
    const int processors = AvailableProcessors();
    if (threads > processors) {
      Info(std::to_string(threads) + " threads take turns on the " + std::to_string(processors) +
           " processors this engine may run on");
    }
  }
  PrepareMaster();
}

bool UgiSession::SetUgiOption(const std::string& name, std::string_view value) {
  if (name == "repetition") {
    if (value != "draw" && value != "ignore") {
      Info("repetition is draw or ignore, not " + Quote(value));
    } else {
      repetition_ = value == "draw" ? RepetitionRule::Draw : RepetitionRule::Ignore;
    }
    return true;
  }
  if (name == "hash") {
    const std::optional<long long> mib = ParseInteger(value, 1, kMaxHashMiB);
    if (!mib) {
      Info("the hash is a number of MiB from 1 to " + std::to_string(kMaxHashMiB) + ", not " +
           Quote(value));
    } else {
      hashMiB_ = static_cast<int>(*mib);
    }
    return true;
  }
  if (name != "solver") return false;
  const std::string word = text_words::LowerCase(value);
  if (word != "true" && word != "false") {
    Info("the solver is true or false, not " + Quote(value));
  } else {
    players_->UseSolver(word == "true");
  }
  return true;
}

// A new game object for every game, so that the history of a long tournament does not
// grow; the settings and the players carry over, with the random generator, as they do
// from one game to the next in the window. The Master's table is cleared here, before
// any clock runs.
void UgiSession::NewGame(const FenPosition& start) {
  std::unique_ptr<Game> game = GameWithSettingsOf(*game_);
  if (start.layout != NormalLayout) game->StartFrom(start.layout);
  game->SetSideToMove(start.sideToMove);
  game_ = std::move(game);
  players_->NewGame(*game_);
  PrepareMaster();
  start_ = start;
  moves_.clear();
}

std::optional<std::string> UgiSession::CheckMoves(const FenPosition& start, Args moves,
                                                  std::vector<Move>& played,
                                                  std::size_t& shared) const {
  std::vector<notation::WrittenMove> read;
  for (const std::string_view text : moves) {
    const std::optional<notation::WrittenMove> move = notation::ReadMove(text);
    if (!move) return "unreadable move " + Quote(text);
    read.push_back(*move);
  }
  shared = 0;
  if (SameStart(start, start_)) {
    while (shared < std::min(read.size(), moves_.size()) && SameMove(read[shared], moves_[shared]))
      ++shared;
  }
  Position position = PositionOf(start.layout);
  for (std::size_t i = 0; i < shared; ++i) Play(position, moves_[i], kCellsOnly);
  for (std::size_t i = shared; i < read.size(); ++i) {
    const Colour mover = SideAfter(start, i);
    const std::string which = Quote(moves[i]) + " (move " + std::to_string(i + 1) + ")";
    const std::optional<Move> move = FindMove(position, mover, read[i].from, read[i].to);
    if (!move) return "illegal move " + which;
    Play(position, *move, kCellsOnly);
    played.push_back(*move);
  }
  return std::nullopt;
}

// The runner sends the whole game before every move, so only the moves that differ
// from the game as it stands are checked and played: the others are taken back.
void UgiSession::SetPosition(Args args) {
  std::string problem;
  std::optional<FenPosition> start;
  std::size_t movesAt = 1;
  if (!args.empty() && args[0] == "startpos") {
    start = FenPosition{NormalLayout, Colour::White};
  } else if (args.size() >= 3 && args[0] == "fen") {
    start = ReadFen(args[1], args[2], problem);
    movesAt = 3;
  } else {
    problem = "usage: position startpos|fen ROWS SIDE [moves MOVE ...]";
  }
  if (start && movesAt < args.size() && args[movesAt] != "moves") {
    start.reset();
    problem = "expected 'moves' instead of " + Quote(args[movesAt]);
  }
  std::vector<Move> played;
  std::size_t shared = 0;
  if (start) {
    const Args moves = args.subspan(std::min(movesAt + 1, args.size()));
    if (std::optional<std::string> bad = CheckMoves(*start, moves, played, shared)) {
      start.reset();
      problem = *bad;
    }
  }
  if (!start) return Info(problem + "; the position stays as it was");
  if (!SameStart(*start, start_)) NewGame(*start);
  for (std::size_t taken = moves_.size(); taken > shared; --taken) game_->TakeBack();
  moves_.resize(shared);
  for (const Move& move : played) {
    game_->ApplyPlayStyle();
    game_->PlayHumanMove(move.from, move.to);
    moves_.push_back(move);
  }
}

void UgiSession::Go(Args args) {
  std::vector<std::string> notes;
  const GoRequest request = ReadGo(args, notes);
  for (const std::string& note : notes) Info(note);
  searchInfinite_ = request.infinite;
  search_ = std::thread([this, request] { Search(request); });
}

void UgiSession::Search(GoRequest request) {
  const std::string best = ChooseBestMove(request);
  if (request.infinite) {
    std::unique_lock lock(stopMutex_);
    stopped_.wait(lock, [this] { return stopRequested_; });
  }
  Emit("bestmove " + best);
}

// The levels 1 to 6 search to their own depth and have no clock: "depth D" plays this
// move at level D (at most 6), whose search reaches at least D plies, and "nodes N" stops
// the search after N nodes, with the best move of the candidates searched to the end.
// The Master level takes "depth", "nodes", "movetime" and the clocks as its limits, and
// an infinite search of its own runs until "stop".
std::string UgiSession::ChooseBestMove(const GoRequest& request) {
  Game& game = *game_;
  const Colour mover = game.SideToMove();
  if (WinnerOf(game)) {
    Info("the game is over");
    return std::string(kNoMove);
  }
  if (NoMoveLeft(game)) {
    Info(std::string(ColourName(mover)) + " has no legal move");
    return std::string(kNoMove);
  }
  const SearchLimits limits = LimitsOfGo(request, game.Settings(), mover);
  const auto started = std::chrono::steady_clock::now();
  game.SetHuman(Opponent(mover), true);
  // The six levels' infinite search is their own, which ends by itself soon; "stop"
  // cuts short any other search.
  const bool cancellable = limits.master || !request.infinite;
  const ComputerPlan computer =
      ChooseComputerMove(game, *players_, limits, cancellable ? &cancel_ : nullptr);
  const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
  const std::uint64_t nps =
      computer.nodes * 1000 / static_cast<std::uint64_t>(std::max(elapsed, 1LL));
  std::string info = "info depth " + std::to_string(computer.depth);
  if (!limits.master) info += " nodes " + std::to_string(computer.nodes);
  info += " time " + std::to_string(elapsed);
  if (!limits.master) info += " nps " + std::to_string(nps);
  Emit(info);
  // A stopped search of the six levels leaves a move that means nothing, though legal;
  // the Master level's is the best it had found.
  if (computer.stopped && !limits.master) Info("stopped before the search ended");
  if (!computer.move) return std::string(kNoMove);
  return notation::MoveText(*computer.move);
}

void UgiSession::Query(Args args) {
  const std::string_view what = args.size() == 1 ? args[0] : std::string_view();
  const Verdict verdict = Judged();
  const std::optional<Colour> winner = verdict.winner;
  const bool over = verdict.outcome != GameOutcome::Playing;
  if (what == "gameover") return Emit(over ? "response true" : "response false");
  if (what == "p1turn") {
    return Emit(game_->SideToMove() == Colour::White ? "response true" : "response false");
  }
  if (what == "result") {
    if (winner) return Emit(*winner == Colour::White ? "response p1win" : "response p2win");
    return Emit(over ? "response draw" : "response none");
  }
  Info("usage: query gameover|p1turn|result");
}

Verdict UgiSession::Judged() const {
  Position position = PositionOf(start_.layout);
  Referee referee(position, start_.sideToMove, RefereeRules{0, repetition_});
  for (const Move& move : moves_) {
    Play(position, move, kCellsOnly);
    referee.Played(position);
  }
  return referee.Judge();
}

// UGI has no answer for a line that is not understood, so one too long is left unread.
void ServeUgi(UgiSession& session, std::istream& in) {
  std::string line;
  for (LineRead read; !session.Finished() && (read = ReadLine(in, line)) != LineRead::End;) {
    if (read == LineRead::Line) session.Handle(line);
  }
  if (session.Finished()) return session.FinishSearch();
  session.EndSearch();
}

void ServeEither(EngineSession& session, bool ugi, std::istream& in, std::ostream& out) {
  std::string line;
  if (!ugi) {
    std::string clean;
    LineRead read = LineRead::Line;
    while (clean.find_first_not_of(' ') == std::string::npos &&
           (read = ReadLine(in, line)) == LineRead::Line) {
      clean = CleanCommandLine(line);
    }
    if (read == LineRead::TooLong) {
      out << TooLongAnswer(line) << std::flush;
      return Serve(session, in, out);
    }
    const std::vector<std::string_view> words = Words(clean);
    ugi = words.size() == 1 && words.front() == "ugi";
    if (!ugi) {
      if (!words.empty()) out << session.Answer(line) << std::flush;
      return Serve(session, in, out);
    }
  }
  UgiSession ugiSession(session.GetGame(), out, session.TakePlayers());
  if (!line.empty()) ugiSession.Handle(line);
  ServeUgi(ugiSession, in);
}

}  // namespace loa::cli
