// The Master player's workbench: self-play data for the evaluation, the logistic
// regression that turns it into weights, the speed benchmark and a match against the
// specified levels. See docs/computer-player.md for the recipes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ai/master/board.h"
#include "ai/master/evaluation.h"
#include "ai/master/search.h"
#include "ai/move_choice.h"
#include "ai/play_styles.h"
#include "ai/player/master_player.h"
#include "engine/connection.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/random_opening.h"
#include "engine/referee.h"
#include "engine/start_layouts.h"
#include "record/text_words.h"

namespace loa::tuning {

namespace {

using master::Board;
using master::FeatureVector;
using master::kFeatureCount;

struct Options {
  int games = 100;
  std::uint64_t nodes = 20000;
  int ms = 1000;
  int level = 6;
  int threads = 1;
  std::uint64_t seed = 1;
  int depth = 0;
  std::string file;
  std::string weights;  // a weights header for the other side of a match between weights
  int firstGame = 0;    // matches split over processes: the number of the first game
  std::optional<master::SearchSettings> opponentSettings;
  int opponentMs = 0;
  int opponentThreads = 0;
  int openingPlies = 0;  // random moves that each pair of match games begins with
  bool verbose = false;  // each Master move of a match shown with its score and depth
};

// An option that takes a whole number within [low, high].
struct NumberOption {
  std::string_view name;
  long long low;
  long long high;
  void (*set)(Options& options, long long value);
};

constexpr long long kMostGames = 1'000'000;
constexpr long long kMostMs = 86'400'000;  // a day
constexpr long long kMostThreads = 1024;
constexpr long long kMost = std::numeric_limits<long long>::max();

constexpr NumberOption kNumberOptions[] = {
    {"--games", 1, kMostGames, [](Options& o, long long v) { o.games = static_cast<int>(v); }},
    {"--nodes", 1, kMost, [](Options& o, long long v) { o.nodes = static_cast<std::uint64_t>(v); }},
    {"--ms", 1, kMostMs, [](Options& o, long long v) { o.ms = static_cast<int>(v); }},
    {"--level", 1, 6, [](Options& o, long long v) { o.level = static_cast<int>(v); }},
    {"--threads", 1, kMostThreads,
     [](Options& o, long long v) { o.threads = static_cast<int>(v); }},
    {"--seed", 0, kMost, [](Options& o, long long v) { o.seed = static_cast<std::uint64_t>(v); }},
    {"--depth", 0, master::kMaxDepth,
     [](Options& o, long long v) { o.depth = static_cast<int>(v); }},
    {"--first-game", 0, kMostGames,
     [](Options& o, long long v) { o.firstGame = static_cast<int>(v); }},
    {"--opponent-ms", 0, kMostMs,
     [](Options& o, long long v) { o.opponentMs = static_cast<int>(v); }},
    {"--opening-plies", 0, 1000,
     [](Options& o, long long v) { o.openingPlies = static_cast<int>(v); }},
    {"--opponent-threads", 0, kMostThreads,
     [](Options& o, long long v) { o.opponentThreads = static_cast<int>(v); }},
};

bool Refuse(const std::string& message) {
  std::cerr << "master_tune: " << message << "\n";
  return false;
}

bool ReadNumberOption(const NumberOption& option, std::string_view value, Options& options) {
  const std::optional<long long> number = text_words::ParseInteger(value, option.low, option.high);
  if (!number) {
    return Refuse(std::string(option.name) + " takes a whole number from " +
                  std::to_string(option.low) + " to " + std::to_string(option.high) + ", not '" +
                  std::string(value) + "'");
  }
  option.set(options, *number);
  return true;
}

// What the opponent goes without: a comma-separated list of null-move, reductions,
// leaf-connections, captures-first and shallow-prunings.
master::SearchSettings OpponentWithout(std::string_view value) {
  master::SearchSettings settings;
  if (value.find("null-move") != std::string_view::npos) settings.nullMove = false;
  if (value.find("reductions") != std::string_view::npos) settings.reductions = false;
  if (value.find("leaf-connections") != std::string_view::npos) settings.leafConnections = false;
  if (value.find("captures-first") != std::string_view::npos) settings.capturesFirst = false;
  if (value.find("shallow-prunings") != std::string_view::npos) settings.shallowPrunings = false;
  return settings;
}

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
  for (const NumberOption& option : kNumberOptions) {
    if (option.name == name) return ReadNumberOption(option, value, options);
  }
  if (name == "--verbose") {
    options.verbose = value == "1";
  } else if (name == "--opponent-without") {
    options.opponentSettings = OpponentWithout(value);
  } else if (name == "--weights") {
    options.weights = value;
  } else if (name == "--data") {
    options.file = value;
  } else {
    return Refuse("unknown option " + std::string(name));
  }
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 2; i < argc; i += 2) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return Refuse("option " + std::string(name) + " needs a value");
    if (!ReadOption(name, argv[i + 1], options)) return false;
  }
  return true;
}

std::string LayoutText(const Board& board) {
  const Layout layout = LayoutOf(board.ToPosition());
  return std::string(layout.begin(), layout.end());
}

// The numbers written as float literals ("-1.25f") in the text, in order.
std::vector<float> FloatLiterals(const std::string& text) {
  std::vector<float> numbers;
  const auto digit = [&](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t start = i;
    if (text[i] == '-') ++i;
    if (!digit(i) || (start > 0 && (digit(start - 1) || text[start - 1] == '.'))) continue;
    while (digit(i)) ++i;
    if (i >= text.size() || text[i] != '.' || !digit(i + 1)) continue;
    ++i;
    while (digit(i)) ++i;
    if (i < text.size() && text[i] == 'f')
      numbers.push_back(std::stof(text.substr(start, i - start)));
  }
  return numbers;
}

// The weights of a header that `fit` wrote: its numbers written as float literals, in
// order.
std::optional<master::Weights> ReadWeights(const std::string& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<float> numbers = FloatLiterals(text);
  if (numbers.size() != kFeatureCount + 1) {
    std::cerr << "no weights in " << file << "\n";
    return std::nullopt;
  }
  master::Weights weights{};
  std::copy(numbers.begin(), numbers.begin() + kFeatureCount, weights.feature.begin());
  weights.toMove = numbers.back();
  return weights;
}

// The plies after which a self-play game is drawn.
constexpr int kGeneratedMoveCap = 300;

// One game of generate: a line for each position that the Master searched, with 1 when its
// side to move went on to win, else 0; none when the engine's referee drew the game.
std::vector<std::string> GeneratedLines(MasterPlayer& player, const master::SearchLimits& limits,
                                        int game, std::mt19937_64& random) {
  Position position{};
  SetupPosition(position, StartLayouts()[game % StartLayouts().size()].layout);
  Board board = Board::FromPosition(position, game % 12 < 6 ? Colour::White : Colour::Black);
  Referee referee(position, board.SideToMove(),
                  RefereeRules{kGeneratedMoveCap, RepetitionRule::Draw});
  player.NewGame();
  std::vector<std::pair<std::string, Colour>> seen;
  const int randomPlies = 2 + static_cast<int>(random() % 5);
  for (int ply = 0; referee.Judge().outcome == GameOutcome::Playing; ++ply) {
    master::MoveList list;
    board.GenerateMoves(list);
    master::Move move;
    if (ply < randomPlies) {
      move = list.moves[random() % static_cast<std::uint64_t>(list.count)];
    } else {
      seen.emplace_back(LayoutText(board), board.SideToMove());
      move = player.Search().Search(board, limits).move;
    }
    board.Make(move);
    referee.Played(board.ToPosition());
  }
  const std::optional<Colour> winner = referee.Judge().winner;
  std::vector<std::string> lines;
  if (!winner) return lines;
  for (const auto& [layout, side] : seen) {
    lines.push_back(layout + (side == Colour::White ? " w " : " b ") +
                    (side == *winner ? "1" : "0"));
  }
  return lines;
}

// Self-play at a node limit from every layout in turn, each game opened by a few random
// moves so that the games differ, with the committed weights or those of --weights.
// Writes one line per position: the 64 layout characters, the side to move (w or b) and
// 1 when that side went on to win, else 0.
int Generate(const Options& options) {
  std::mt19937_64 random(options.seed);
  MasterPlayer player(std::size_t{16} << 20);
  if (!options.weights.empty()) {
    const std::optional<master::Weights> weights = ReadWeights(options.weights);
    if (!weights) return 1;
    player.Search().SetWeights(*weights);
  }
  master::SearchLimits limits;
  limits.nodes = options.nodes;
  std::size_t written = 0;
  for (int game = 0; game < options.games; ++game) {
    const std::vector<std::string> lines = GeneratedLines(player, limits, game, random);
    for (const std::string& line : lines) std::cout << line << '\n';
    written += lines.size();
    std::cerr << "game " << game + 1 << ": " << lines.size() << " positions\n";
  }
  std::cerr << written << " positions\n";
  return 0;
}

struct Sample {
  std::array<double, kFeatureCount + 1> x;  // the feature differences, then 1 for the move
  double won;
};

bool ReadSamples(const std::string& file, std::vector<Sample>& samples) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "cannot read " << file << "\n";
    return false;
  }
  std::string layoutText, side;
  int won = 0;
  while (in >> layoutText >> side >> won) {
    if (layoutText.size() != 64) continue;
    Layout layout;
    std::copy(layoutText.begin(), layoutText.end(), layout.begin());
    Position position{};
    SetupPosition(position, layout);
    const Board board = Board::FromPosition(position, side == "w" ? Colour::White : Colour::Black);
    const FeatureVector us = master::FeaturesOf(board.Own(), board.Enemy());
    const FeatureVector them = master::FeaturesOf(board.Enemy(), board.Own());
    Sample sample{};
    for (int i = 0; i < kFeatureCount; ++i) sample.x[i] = us[i] - them[i];
    sample.x[kFeatureCount] = 1.0;
    sample.won = won;
    samples.push_back(sample);
  }
  return true;
}

// Solves a x = b by Gaussian elimination with partial pivoting; a is n by n.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row)
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (int row = col + 1; row < n; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (int k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  std::vector<double> x(n);
  for (int row = n - 1; row >= 0; --row) {
    double sum = b[row];
    for (int k = row + 1; k < n; ++k) sum -= a[row][k] * x[k];
    x[row] = sum / a[row][row];
  }
  return x;
}

// Logistic regression by Newton's method, with a light ridge to keep features that
// barely vary from running away. The model's logit is w . x; the weights come out in
// hundredths of a logit, the evaluation's unit.
int Fit(const Options& options) {
  std::vector<Sample> samples;
  if (!ReadSamples(options.file, samples)) return 1;
  if (samples.empty()) {
    std::cerr << "no positions in " << options.file << "\n";
    return 1;
  }
  constexpr int n = kFeatureCount + 1;
  std::vector<double> w(n, 0.0);
  const double ridge = 1e-3 * static_cast<double>(samples.size());
  double loss = 0;
  for (int iteration = 0; iteration < 20; ++iteration) {
    std::vector<std::vector<double>> hessian(n, std::vector<double>(n, 0.0));
    std::vector<double> gradient(n, 0.0);
    loss = 0;
    for (const Sample& s : samples) {
      double z = 0;
      for (int i = 0; i < n; ++i) z += w[i] * s.x[i];
      const double p = 1.0 / (1.0 + std::exp(-z));
      loss -= s.won > 0.5 ? std::log(std::max(p, 1e-12)) : std::log(std::max(1 - p, 1e-12));
      const double weight = p * (1 - p);
      for (int i = 0; i < n; ++i) {
        gradient[i] += (p - s.won) * s.x[i];
        for (int j = 0; j < n; ++j) hessian[i][j] += weight * s.x[i] * s.x[j];
      }
    }
    for (int i = 0; i < n; ++i) {
      gradient[i] += ridge * w[i];
      hessian[i][i] += ridge;
    }
    const std::vector<double> step = Solve(hessian, gradient);
    for (int i = 0; i < n; ++i) w[i] -= step[i];
  }
  std::cerr << samples.size() << " positions, mean log loss "
            << loss / static_cast<double>(samples.size()) << "\n";
  static constexpr const char* kNames[kFeatureCount] = {
      "groups",   "concentration", "centralisation", "centre of mass", "quads",      "mobility",
      "captures", "blocked",       "connectedness",  "uniformity",     "piece count"};
  std::printf(
      "#pragma once\n\n#include \"ai/master/evaluation.h\"\n\nnamespace loa::master {\n\n"
      "// Fitted by `master_tune fit` on %zu positions of self-play (see "
      "docs/computer-player.md).\n"
      "inline constexpr Weights kTunedWeights = {\n    {\n",
      samples.size());
  for (int i = 0; i < kFeatureCount; ++i)
    std::printf("        %.2ff,  // %s\n", 100 * w[i], kNames[i]);
  std::printf("    },\n    %.2ff,  // side to move\n};\n\n}  // namespace loa::master\n",
              100 * w[kFeatureCount]);
  return 0;
}

// From each start layout: the depth and speed of a one-thread search of the given time.
int Bench(const Options& options) {
  for (const StartLayout& start : StartLayouts()) {
    Position position{};
    SetupPosition(position, start.layout);
    master::MasterSearch search;
    master::SearchLimits limits;
    limits.time = std::chrono::milliseconds(options.ms);
    limits.threads = options.threads;
    limits.depth = options.depth;
    const auto begin = std::chrono::steady_clock::now();
    const master::SearchInfo info =
        search.Search(Board::FromPosition(position, Colour::White), limits);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%-12s depth %2d  score %6d  nodes %10llu  %6.0f knodes/s  %.3f s\n",
                std::string(start.cliName).c_str(), info.depth, info.score,
                static_cast<unsigned long long>(info.nodes),
                static_cast<double>(info.nodes) / seconds / 1000, seconds);
  }
  return 0;
}

// What a match notes of the Master players' moves as it goes.
struct MoveLog {
  bool verbose = false;
  double longestOverrun = 0;  // the longest a move took beyond its time, in milliseconds
};

// Plays the Master player's move on the position, which has one.
void PlayMasterMove(MasterPlayer& player, Position& position, Colour side, int ms, int threads,
                    const CaptureValues& values, MoveLog& log) {
  master::SearchLimits limits;
  limits.time = std::chrono::milliseconds(ms);
  limits.threads = threads;
  const auto begin = std::chrono::steady_clock::now();
  const MasterChoice choice = player.ChooseMove(position, side, limits);
  if (log.verbose && choice.move) {
    std::printf("  (%d,%d)-(%d,%d) score %d depth %d\n", choice.move->from.x, choice.move->from.y,
                choice.move->to.x, choice.move->to.y, choice.score, choice.depth);
  }
  const double took =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  log.longestOverrun = std::max(log.longestOverrun, took - ms);
  if (choice.move) Play(position, *choice.move, values);
}

// Master at a time a move against a specified level, or against another Master player
// (other weights, time or threads); colours and layouts alternate, and both games of a
// pair may begin with the same random opening.
// The players of one match game: the Master, and the six levels' player or a second
// Master with the other weights, settings, time or threads.
struct MatchPlayers {
  MasterPlayer master;
  MasterPlayer opponentMaster;
  ComputerPlayer computer;
  SilentComputerPlayerView view;
};

struct MatchSetup {
  const Options& options;
  bool againstMaster;
  std::optional<master::Weights> opponentWeights;
  CaptureValues values;
};

// Plays the move of the side, which has one.
void PlayMatchMove(const MatchSetup& setup, MatchPlayers& players, Position& position, Colour side,
                   bool masterMoves, MoveLog& log) {
  const Options& options = setup.options;
  if (masterMoves) {
    PlayMasterMove(players.master, position, side, options.ms, options.threads, setup.values, log);
    return;
  }
  if (setup.againstMaster) {
    const int ms = options.opponentMs > 0 ? options.opponentMs : options.ms;
    const int threads = options.opponentThreads > 0 ? options.opponentThreads : options.threads;
    PlayMasterMove(players.opponentMaster, position, side, ms, threads, setup.values, log);
    return;
  }
  const MoveChoice choice =
      players.computer.ChooseMove(players.view, position, side, options.level, setup.values);
  TryMove(position, PlayerNumber(side), choice.pieceIndex, choice.direction, setup.values);
}

struct MatchGame {
  const StartLayout& start;
  Colour masterColour;
  Verdict verdict;
  int plies;
};

// A match game is held to the rules of every match between programs, drawn at this cap.
constexpr int kMatchMoveCap = 400;

// Game n of the match: each pair of games has a layout and an opening of its own, the
// Master white in the first of them and black in the second; the engine's referee ends it.
MatchGame PlayMatchGame(const MatchSetup& setup, int n, MoveLog& log) {
  const Options& options = setup.options;
  MatchGame game{StartLayouts()[(n / 2) % StartLayouts().size()],
                 n % 2 == 0 ? Colour::White : Colour::Black,
                 Verdict{GameOutcome::Playing, std::nullopt}, 0};
  Position position{};
  SetupPosition(position, game.start.layout);
  Referee referee(position, Colour::White, RefereeRules{kMatchMoveCap, RepetitionRule::Draw});
  const std::vector<Move> opening = RandomOpening(
      game.start, options.openingPlies, PairSeed(options.seed, static_cast<std::uint64_t>(n / 2)));
  for (const Move& move : opening) {
    Play(position, move, setup.values);
    referee.Played(position);
  }
  MatchPlayers players;
  if (setup.opponentWeights) players.opponentMaster.Search().SetWeights(*setup.opponentWeights);
  if (options.opponentSettings)
    players.opponentMaster.Search().SetSettings(*options.opponentSettings);
  while ((game.verdict = referee.Judge()).outcome == GameOutcome::Playing) {
    const Colour side = referee.SideToMove();
    PlayMatchMove(setup, players, position, side, side == game.masterColour, log);
    referee.Played(position);
  }
  game.plies = referee.Moves();
  return game;
}

const char* OutcomeOf(const MatchGame& game) {
  switch (game.verdict.outcome) {
    case GameOutcome::Connected:
      return *game.verdict.winner == game.masterColour ? "master won" : "master lost";
    case GameOutcome::MoveCap:
      return "drawn at the move cap";
    case GameOutcome::NoLegalMove:
      return "drawn, the side to move has no legal move";
    case GameOutcome::Repetition:
      return "drawn by the third repetition";
    case GameOutcome::Playing:
      break;
  }
  return "unfinished";
}

struct MatchTally {
  double points = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;

  void Add(const MatchGame& game) {
    if (!game.verdict.winner) {
      ++draws;
      points += 0.5;
    } else if (*game.verdict.winner == game.masterColour) {
      ++wins;
      points += 1;
    } else {
      ++losses;
    }
  }
};

int Match(const Options& options) {
  MatchSetup setup{options,
                   !options.weights.empty() || options.opponentMs > 0 ||
                       options.opponentThreads > 0 || options.opponentSettings,
                   std::nullopt, CaptureValuesFor(kNormalStyle, {false, false})};
  if (!options.weights.empty() && !(setup.opponentWeights = ReadWeights(options.weights))) return 1;
  MatchTally tally;
  MoveLog log{options.verbose};
  for (int n = options.firstGame; n < options.firstGame + options.games; ++n) {
    const MatchGame game = PlayMatchGame(setup, n, log);
    tally.Add(game);
    std::printf("game %3d %-12s master %s: %s after %d plies\n", n + 1,
                std::string(game.start.cliName).c_str(),
                game.masterColour == Colour::White ? "white" : "black", OutcomeOf(game),
                game.plies);
    std::fflush(stdout);
  }
  std::printf("master %d wins, %d losses, %d draws: %.1f %% of the points\n", tally.wins,
              tally.losses, tally.draws, 100.0 * tally.points / options.games);
  std::printf("longest move beyond its time: %.1f ms\n", log.longestOverrun);
  return 0;
}

}  // namespace

}  // namespace loa::tuning

int main(int argc, char** argv) {
  using namespace loa::tuning;
  const std::string_view command = argc >= 2 ? argv[1] : "";
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (command == "generate") return Generate(options);
  if (command == "fit") return Fit(options);
  if (command == "bench") return Bench(options);
  if (command == "match") return Match(options);
  std::cerr
      << "usage: master_tune generate [--games N] [--nodes N] [--seed N] > data\n"
         "       master_tune fit --data FILE > ai/master/weights.h\n"
         "       master_tune bench [--ms N] [--threads N] [--depth N]\n"
         "       master_tune match [--games N] [--ms N] [--threads N] [--level N]\n"
         "                         [--weights FILE] [--opponent-ms N] [--opponent-threads N]\n"
         "                         [--opponent-without null-move,reductions,leaf-connections,\n"
         "                          captures-first,shallow-prunings]\n"
         "                         [--opening-plies N [--seed N]] [--first-game N] [--verbose 1]\n";
  return 2;
}
