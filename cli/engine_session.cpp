#include "cli/engine_session.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "ai/computer_player_view.h"
#include "cli/board_text.h"
#include "cli/colour_names.h"
#include "cli/game_file_input.h"
#include "cli/legal_moves.h"
#include "cli/options.h"
#include "cli/protocol_line.h"
#include "cli/solve_command.h"
#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "messages/file_messages.h"
#include "record/file_io.h"
#include "record/game_file_format.h"
#include "record/notation.h"
#include "record/sgf.h"
#include "record/text_file.h"

namespace loa::cli {

namespace {

constexpr std::string_view kProgramName = "Lines Of Action";
constexpr int kProtocolVersion = 2;
// The side of the board, the one size that GTP's boardsize may set.
constexpr long long kBoardSize = 8;

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

bool IsId(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The board with the row numbers on the left and the column letters below, as the
// players' notation names the squares.
std::string BoardWithCoordinates(const Position& position) {
  const std::string board = BoardText(LayoutOf(position));
  std::string text;
  int row = 8;
  for (std::size_t at = 0; at < board.size(); at = board.find('\n', at) + 1) {
    text += std::to_string(row--) + ' ' + board.substr(at, board.find('\n', at) - at) + '\n';
  }
  return text + "  a b c d e f g h";
}

}  // namespace

// As GTP cleans a line: a tab becomes a space, every other control character goes, and a
// '#' starts a remark, so that a controller's line endings and remarks never reach a
// command.
std::string CleanCommandLine(std::string_view line) {
  std::string clean;
  for (const char c : line.substr(0, line.find('#'))) {
    if (c == '\t') {
      clean += ' ';
    } else if (static_cast<unsigned char>(c) >= ' ' && c != 127) {
      clean += c;
    }
  }
  return clean;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(' ', end);
  }
  return words;
}

std::optional<Colour> WinnerOf(const Game& game) {
  return Winner(game.CurrentPosition(), game.SideToMove());
}

namespace {

// The Master's own settings: its move time, node limit and strength; none other is
// changed, and nothing is said of a setting that is not one of them.
std::optional<std::optional<std::string>> ChangeMasterSetting(Game& game, std::string_view setting,
                                                              std::string_view value) {
  MasterLevel master = game.Settings().master;
  if (setting == "movetime") {
    const std::optional<long long> time = ParseInteger(value, 1, kMaxMoveTimeMs);
    if (!time) {
      return "the move time is a number of milliseconds from 1 to " +
             std::to_string(kMaxMoveTimeMs) + ", not " + Quote(value);
    }
    master.moveTimeMs = static_cast<int>(*time);
    master.moveTimeGiven = true;
  } else if (setting == "nodes") {
    const std::optional<long long> nodes =
        ParseInteger(value, 0, std::numeric_limits<long long>::max());
    if (!nodes) return "the node limit is a whole number, 0 for none, not " + Quote(value);
    master.nodes = static_cast<std::uint64_t>(*nodes);
  } else if (setting == "strength") {
    const std::optional<long long> strength = ParseInteger(value, kMinStrength, kFullStrength);
    if (!strength) return "the strength is a number from 1 to 10, not " + Quote(value);
    master.strength = static_cast<int>(*strength);
  } else {
    return std::nullopt;
  }
  game.SetMasterLevel(master);
  return std::optional<std::string>{};
}

}  // namespace

std::optional<std::string> ChangeSetting(Game& game, std::string_view setting,
                                         std::string_view value) {
  if (const auto master = ChangeMasterSetting(game, setting, value)) return *master;
  MasterLevel master = game.Settings().master;
  if (setting == "level") {
    if (value == "master") {
      master.inForce = true;
      game.SetMasterLevel(master);
      return std::nullopt;
    }
    const std::optional<long long> level = ParseInteger(value, 1, 6);
    if (!level) return "the level is a number from 1 to 6 or master, not " + Quote(value);
    game.SetLevel(static_cast<int>(*level));
    master.inForce = false;
    game.SetMasterLevel(master);
  } else if (setting == "style") {
    const PlayStyle* style = FindPlayStyle(value);
    if (style == nullptr) return "unknown style " + Quote(value);
    game.SetStyle(*style);
  } else if (setting == "threads") {
    const std::optional<long long> threads = ParseInteger(value, 1, kMaxThreads);
    if (!threads) {
      return "the threads are a number from 1 to " + std::to_string(kMaxThreads) + ", not " +
             Quote(value);
    }
    game.SetThreads(static_cast<int>(*threads));
  } else {
    return "unknown setting " + Quote(setting);
  }
  return std::nullopt;
}

// As at a click of the window with the colour set to the computer: the style is laid
// on, and the computer chooses with the game's own generator.
ComputerPlan ChooseComputerMove(Game& game, ComputerPlayers& players, const SearchLimits& limits,
                                const std::atomic<bool>* stop) {
  game.SetHuman(game.SideToMove(), false);
  game.ApplyPlayStyle();
  SilentComputerPlayerView view;
  return players.Plan(game, limits, view, stop);
}

EngineSession::EngineSession() : startPlace_(game_.Record().CursorPlace()) {
  PrepareMaster();
}

void EngineSession::PrepareMaster() {
  if (game_.Settings().master.inForce) {
    players_.PrepareMaster(master::TranspositionTable::kDefaultBytes,
                           ThreadCount(LimitsOf(game_.Settings())));
  }
}

std::span<const EngineSession::Command> EngineSession::Commands() {
  static constexpr std::array<Command, 20> kCommands = {{
      {"protocol_version", "protocol_version", 0, &EngineSession::ProtocolVersion},
      {"name", "name", 0, &EngineSession::Name},
      {"version", "version", 0, &EngineSession::Version},
      {"list_commands", "list_commands", 0, &EngineSession::ListCommands},
      {"known_command", "known_command NAME", 1, &EngineSession::KnownCommand},
      {"quit", "quit", 0, &EngineSession::Quit},
      {"boardsize", "boardsize 8", 1, &EngineSession::Boardsize},
      {"clear_board", "clear_board", 0, &EngineSession::ClearBoard},
      {"komi", "komi NUMBER", 1, &EngineSession::Komi},
      {"new", "new LAYOUT", 1, &EngineSession::New},
      {"set",
       "set level N|master | set movetime MS | set nodes N | set strength N | set style NAME | "
       "set threads N",
       2, &EngineSession::Set},
      {"play", "play white|black MOVE", 2, &EngineSession::Play},
      {"genmove", "genmove white|black", 1, &EngineSession::Genmove},
      {"undo", "undo", 0, &EngineSession::Undo},
      {"legal", "legal white|black", 1, &EngineSession::Legal},
      {"showboard", "showboard", 0, &EngineSession::Showboard},
      {"result", "result", 0, &EngineSession::Result},
      {"loadgame", "loadgame FILE", -1, &EngineSession::Loadgame},
      {"savegame", "savegame FILE", -1, &EngineSession::Savegame},
      {"solve", "solve", 0, &EngineSession::Solve},
  }};
  return kCommands;
}

const EngineSession::Command* EngineSession::FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::string EngineSession::Answer(std::string_view line) {
  const std::string clean = CleanCommandLine(line);
  std::vector<std::string_view> words = Words(clean);
  if (words.empty()) return "";
  std::string_view id;
  if (IsId(words.front())) {
    id = words.front();
    words.erase(words.begin());
  }
  Reply reply{false, "no command"};
  if (!words.empty()) {
    const std::string_view name = words.front();
    const std::size_t nameEnd = static_cast<std::size_t>(name.data() + name.size() - clean.data());
    const Request request{std::vector(words.begin() + 1, words.end()),
                          Trimmed(std::string_view(clean).substr(nameEnd))};
    reply = Run(name, request);
  }
  std::string answer(1, reply.ok ? '=' : '?');
  answer.append(id).append(" ").append(reply.text).append("\n\n");
  return answer;
}

EngineSession::Reply EngineSession::Run(std::string_view name, const Request& request) {
  const Command* command = FindCommand(name);
  if (command == nullptr) return {false, "unknown command"};
  const bool fits = command->arguments < 0
                        ? !request.rest.empty()
                        : request.args.size() == static_cast<std::size_t>(command->arguments);
  if (!fits) return {false, "usage: " + std::string(command->usage)};
  return (this->*command->handler)(request);
}

EngineSession::Reply EngineSession::ProtocolVersion(const Request&) {
  return {true, std::to_string(kProtocolVersion)};
}

EngineSession::Reply EngineSession::Name(const Request&) {
  return {true, std::string(kProgramName)};
}

EngineSession::Reply EngineSession::Version(const Request&) {
  return {true, LOA_VERSION};
}

EngineSession::Reply EngineSession::ListCommands(const Request&) {
  std::vector<std::string> names;
  for (const Command& command : Commands()) names.emplace_back(command.name);
  return {true, Joined(names, '\n')};
}

EngineSession::Reply EngineSession::KnownCommand(const Request& request) {
  return {true, FindCommand(request.args[0]) != nullptr ? "true" : "false"};
}

EngineSession::Reply EngineSession::Quit(const Request&) {
  finished_ = true;
  return {true, ""};
}

// The Master players forget the last game here rather than at the first move.
void EngineSession::MarkStart() {
  startPlace_ = game_.Record().CursorPlace();
  players_.NewGame(game_);
}

// Recorded like every other start, so that the session's game begins at a step of the
// history and its first move follows that step.
void EngineSession::StartNewGame(const StartLayout& start) {
  game_.StartFrom(start.layout);
  MarkStart();
}

EngineSession::Reply EngineSession::New(const Request& request) {
  const StartLayout* start = FindStartLayout(request.args[0]);
  if (start == nullptr) return {false, "unknown layout " + Quote(request.args[0])};
  StartNewGame(*start);
  return {true, ""};
}

// GTP's front ends set the size first: the board of this game has one, which changes
// nothing, and GTP words the refusal of any other.
EngineSession::Reply EngineSession::Boardsize(const Request& request) {
  const std::optional<long long> size =
      ParseInteger(request.args[0], 0, std::numeric_limits<int>::max());
  if (!size) return {false, "syntax error"};
  if (*size != kBoardSize) return {false, "unacceptable size"};
  return {true, ""};
}

EngineSession::Reply EngineSession::ClearBoard(const Request&) {
  StartNewGame(StartLayouts().front());
  return {true, ""};
}

// The game has no komi: GTP's front ends send one all the same, and it must be a number.
EngineSession::Reply EngineSession::Komi(const Request& request) {
  const std::string_view text = request.args[0];
  double komi = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), komi);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(komi)) {
    return {false, "syntax error"};
  }
  return {true, ""};
}

EngineSession::Reply EngineSession::Set(const Request& request) {
  const std::optional<std::string> problem = ChangeSetting(game_, request.args[0], request.args[1]);
  if (problem) return {false, *problem};
  PrepareMaster();
  return {true, ""};
}

EngineSession::Reply EngineSession::Play(const Request& request) {
  const std::optional<Colour> colour = ColourOfName(request.args[0]);
  if (!colour) return {false, "unknown colour " + Quote(request.args[0])};
  if (*colour != game_.SideToMove())
    return {false, std::string(ColourName(*colour)) + " is not to move"};
  const std::optional<notation::WrittenMove> move = notation::ReadMove(request.args[1]);
  if (!move) return {false, "unreadable move " + Quote(request.args[1])};
  if (!FindMove(game_.CurrentPosition(), *colour, move->from, move->to)) {
    return {false, "illegal move"};
  }
  game_.SetHuman(*colour, true);
  game_.ApplyPlayStyle();
  game_.PlayHumanMove(move->from, move->to);
  return {true, ""};
}

EngineSession::Reply EngineSession::Genmove(const Request& request) {
  const std::optional<Colour> colour = ColourOfName(request.args[0]);
  if (!colour) return {false, "unknown colour " + Quote(request.args[0])};
  if (*colour != game_.SideToMove())
    return {false, std::string(ColourName(*colour)) + " is not to move"};
  if (WinnerOf(game_)) return {false, "the game is over"};
  if (LegalMoves(game_.CurrentPosition(), *colour).empty()) {
    return {false, std::string(ColourName(*colour)) + " has no legal move"};
  }
  const ComputerPlan computer = ChooseComputerMove(game_, players_, LimitsOf(game_.Settings()));
  game_.CommitComputerMove(computer);
  return {true, computer.move ? notation::MoveText(*computer.move) : "pass"};
}

EngineSession::Reply EngineSession::Undo(const Request&) {
  if (game_.Record().CursorPlace() == startPlace_ || !game_.TakeBack()) {
    return {false, "the game is at its start"};
  }
  return {true, ""};
}

EngineSession::Reply EngineSession::Legal(const Request& request) {
  const std::optional<Colour> colour = ColourOfName(request.args[0]);
  if (!colour) return {false, "unknown colour " + Quote(request.args[0])};
  std::vector<std::string> moves;
  for (const Move& move : SortedLegalMoves(game_.CurrentPosition(), *colour)) {
    moves.push_back(notation::MoveText(move));
  }
  return {true, Joined(moves, ' ')};
}

EngineSession::Reply EngineSession::Solve(const Request&) {
  return {true, SolveAnswer(game_.CurrentPosition(), game_.SideToMove())};
}

EngineSession::Reply EngineSession::Showboard(const Request&) {
  return {true, std::string(ColourName(game_.SideToMove())) + " to move\n" +
                    BoardWithCoordinates(game_.CurrentPosition())};
}

EngineSession::Reply EngineSession::Result(const Request&) {
  const std::optional<Colour> winner = WinnerOf(game_);
  return {true, winner ? std::string(ColourName(*winner)) : "none"};
}

// A step that a move led to is played as that move, by whichever colour made it; any
// other (a new game inside a .loa file, an SGF setup) is set up as it stands, the turn
// passing as it does at every step of the history.
void EngineSession::FollowStep(const Layout& after, const std::optional<Move>& move) {
  if (!move) {
    game_.StartFrom(after, "Set-up position", Opponent(game_.SideToMove()));
    return;
  }
  game_.SetSideToMove(move->mover);
  game_.PlayHumanMove(move->from, move->to);
}

EngineSession::Reply EngineSession::Loadgame(const Request& request) {
  const std::string path(request.rest);
  if (!NamedFormatOf(path)) return {false, "name the file .loa, .sgf or .txt"};
  const GameRead read = ReadGame(path);
  if (!read.game) return {false, read.problem};
  const GameRecord& record = *read.game;
  if (record.positions.empty()) return {false, "the file holds no complete position"};
  game_.StartFrom(record.positions.front(), "Set-up position", record.firstSideToMove);
  MarkStart();
  for (std::size_t i = 1; i < record.positions.size(); ++i) {
    FollowStep(record.positions[i], record.moves[i - 1]);
  }
  players_.NewGame(game_);
  return {true, ""};
}

GameRecord EngineSession::GameSinceStart() const {
  const std::span<const HistoryStep> steps = game_.Record().Steps();
  return RecordOfSteps(steps.subspan(startPlace_, game_.Record().CursorPlace() - startPlace_ + 1));
}

EngineSession::Reply EngineSession::Savegame(const Request& request) {
  const std::string path(request.rest);
  const std::optional<GameFormat> format = NamedFormatOf(path);
  if (!format) return {false, "name the file .loa, .sgf or .txt"};
  const GameText text = TextOfGame(GameSinceStart(), *format);
  if (!text.ok()) return {false, messages::RefusalReason(text.refusal)};
  const file_io::SaveResult saved = file_io::ReplaceTextFile(path, text.text);
  if (!saved) return {false, messages::SaveProblem(path, saved)};
  return {true, ""};
}

void Serve(EngineSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.Finished()) {
    const LineRead read = ReadLine(in, line);
    if (read == LineRead::End) break;
    out << (read == LineRead::TooLong ? TooLongAnswer(line) : session.Answer(line)) << std::flush;
  }
}

}  // namespace loa::cli
