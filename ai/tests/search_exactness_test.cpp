// The search is the program's hot path and is written for speed: square sets, a parallel
// search on several threads. These tests hold it to the plain implementation of
// plain_search.h on positions of every layout, captures and stale slots included, and on
// every thread count: values, chosen moves, node counts and the node where a limit stops
// the search must all be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "ai/search.h"
#include "ai/search_board.h"
#include "ai/search_core.h"
#include "ai/tests/plain_search.h"
#include "ai/tests/recording_view.h"
#include "engine/connection.h"
#include "engine/move_rules.h"
#include "engine/start_layouts.h"
#include "testing/positions.h"

namespace loa {
namespace {

constexpr CaptureValues kCaptureValues{6, 4};

struct SearchCase {
  Position position;
  int justMoved;
};

// Positions reached from the start by random legal moves, captures included, with
// either side to move; every `every` plies one is kept, while the side to move has
// at least `fewest` pieces... or until the moves run out.
std::vector<SearchCase> Playouts(const Layout& layout, unsigned seed, int plies, int every) {
  std::vector<SearchCase> cases;
  std::mt19937 random(seed);
  Position position = testing::StartPosition(layout);
  int side = 0;
  for (int ply = 0; ply <= plies; ++ply) {
    if (ply % every == 0) cases.push_back({position, 2 - side});
    std::vector<Position> moves;
    for (int slot = 0; slot < position.pieceCount[side]; ++slot) {
      for (int d = 1; d <= 9; ++d) {
        Position after = position;
        if (plain::Move(after, side + 1, slot, d, kCaptureValues) != 0) moves.push_back(after);
      }
    }
    if (moves.empty()) break;
    position = moves[random() % moves.size()];
    side = 1 - side;
  }
  return cases;
}

// The start layouts and positions of their middle games.
std::vector<SearchCase> Cases() {
  std::vector<SearchCase> cases;
  unsigned seed = 20240611;
  for (const StartLayout& start : StartLayouts()) {
    const std::vector<SearchCase> played = Playouts(start.layout, seed++, 24, 8);
    cases.insert(cases.end(), played.begin(), played.end());
  }
  return cases;
}

// Positions that the square sets cannot stand for, which the search takes on whole
// records: a cell that a game file filled with '3', and the copy left by a try of a
// stale slot, whose line counts no longer hold.
std::vector<SearchCase> OddCases() {
  Position odd = testing::PositionWith(
      {{1, 1, kWhite}, {2, 3, kWhite}, {5, 5, kWhite}, {3, 6, kBlack}, {6, 1, kBlack}});
  odd.cells[CellIndex(4, 4)] = 3;
  Position staleTry = testing::StartPosition();
  plain::Move(staleTry, kWhite, 12, kUpRight, kCaptureValues);
  return {{odd, kBlack}, {odd, kWhite}, {staleTry, kBlack}, {staleTry, kWhite}};
}

// Records the progress calls, and whether any came from a thread other than the one
// that made the view.
class ThreadCheckingView : public RecordingView {
 public:
  void CandidatesToSearch(int count) override {
    Check();
    RecordingView::CandidatesToSearch(count);
  }
  void CandidateStarted() override {
    Check();
    RecordingView::CandidateStarted();
  }

  bool otherThread = false;

 private:
  void Check() { otherThread = otherThread || std::this_thread::get_id() != owner_; }

  std::thread::id owner_ = std::this_thread::get_id();
};

std::vector<MoveCandidate> LegalMoves(const Position& position, int mover) {
  std::vector<MoveCandidate> moves;
  for (int slot = position.pieceCount[mover - 1] - 1; slot >= 0; --slot) {
    for (int d = 1; d <= 9; ++d) {
      Position after = position;
      if (plain::Move(after, mover, slot, d, kCaptureValues) != 0) moves.push_back({slot, d, 0});
    }
  }
  return moves;
}

int AllThreads() {
  return std::max(2, static_cast<int>(std::thread::hardware_concurrency()));
}

// One thread, two, and all the machine has, sharing nodes as soon as possible so that
// even small searches share them, and with the program's own rule.
struct Team {
  int threads;
  int splitDepth;
  std::uint64_t shareAfterNodes;
};

std::vector<Team> Teams() {
  return {{1, kDefaultSplitDepth, kDefaultShareAfterNodes},
          {2, 2, 0},
          {AllThreads(), 2, 0},
          {AllThreads(), kDefaultSplitDepth, kDefaultShareAfterNodes}};
}

// A search object for each team.
std::vector<AlphaBetaSearch> Searches() {
  std::vector<AlphaBetaSearch> searches;
  for (const Team& team : Teams()) {
    AlphaBetaSearch& search = searches.emplace_back();
    search.SetThreads(team.threads);
    search.SetSplitRule(team.splitDepth, team.shareAfterNodes);
  }
  return searches;
}

// Every search object chooses the plain search's move with the plain node count, and
// calls the progress from the calling thread only.
void ExpectRootsAsPlain(std::vector<AlphaBetaSearch>& searches, const SearchCase& c, int depth,
                        const std::vector<MoveCandidate>& candidates, std::uint64_t limit) {
  plain::Search reference{kCaptureValues, limit};
  const plain::RootResult expected =
      reference.SearchRoot(c.position, depth, c.justMoved, candidates);
  for (AlphaBetaSearch& search : searches) {
    ThreadCheckingView progress;
    search.SetNodeLimit(limit);
    const RootChoice choice =
        search.SearchRoot(progress, c.position, depth, c.justMoved, candidates, kCaptureValues);
    const int threads = search.Threads();
    ASSERT_EQ(choice.value, expected.value) << depth << " " << threads;
    ASSERT_EQ(choice.pieceIndex, expected.pieceIndex) << depth << " " << threads;
    ASSERT_EQ(choice.direction, expected.direction) << depth << " " << threads;
    ASSERT_EQ(search.LastStats().nodes, reference.nodes) << depth << " " << threads;
    ASSERT_EQ(search.LastStats().stopped, reference.stopped) << depth << " " << threads;
    ASSERT_FALSE(progress.otherThread);
  }
}

std::vector<SearchCase> AllCases() {
  std::vector<SearchCase> cases = Cases();
  const std::vector<SearchCase> odd = OddCases();
  cases.insert(cases.end(), odd.begin(), odd.end());
  return cases;
}

// A stale slot left by a capture still holds a square, unlike a never-filled one.
bool HasStaleSlotFromACapture(const Position& position) {
  for (int colour = 0; colour < 2; ++colour) {
    for (int slot = position.pieceCount[colour]; slot < kSlotsPerColour; ++slot) {
      const Square square = position.pieces[colour][slot];
      if (square.x != 0 || square.y != 0) return true;
    }
  }
  return false;
}

TEST(SearchExactness, CasesIncludeStaleSlotsLeftByCaptures) {
  int withStaleSlots = 0;
  for (const SearchCase& c : Cases()) withStaleSlots += HasStaleSlotFromACapture(c.position);
  EXPECT_GE(withStaleSlots, 4);
}

TEST(SearchExactness, MoveRulesAndConnectionAgreeWithThePlainOnes) {
  for (const SearchCase& c : Cases()) {
    for (int player = 0; player <= 2; ++player) {
      for (int slot = 0; slot < 16; ++slot) {
        for (int d = 0; d <= 10; ++d) {
          Position fast = c.position;
          Position slow = c.position;
          ASSERT_EQ(static_cast<int>(TryMove(fast, player, slot, d, kCaptureValues)),
                    plain::Move(slow, player, slot, d, kCaptureValues));
          ASSERT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << player << " " << slot << " " << d;
          for (int colour = 1; colour <= 2; ++colour) {
            ASSERT_EQ(IsConnected(fast, colour), plain::Connected(fast, colour));
          }
        }
      }
    }
  }
}

TEST(SearchExactness, AlphaBetaGivesThePlainValuesAndNodes) {
  std::vector<AlphaBetaSearch> searches = Searches();
  for (const SearchCase& c : AllCases()) {
    for (int depth = 0; depth <= 4; ++depth) {
      plain::Search reference{kCaptureValues};
      const int value = reference.AlphaBeta(c.position, depth, c.justMoved, -999999, 999999);
      const int windows[][2] = {{-999999, 999999},  {value - 1, value + 1}, {value, value + 1},
                                {value - 1, value}, {value + 3, value + 9}, {value - 9, value - 3}};
      for (const auto& window : windows) {
        plain::Search narrow{kCaptureValues};
        const int expected = narrow.AlphaBeta(c.position, depth, c.justMoved, window[0], window[1]);
        for (AlphaBetaSearch& search : searches) {
          ASSERT_EQ(search.AlphaBeta(c.position, depth, c.justMoved, window[0], window[1],
                                     kCaptureValues),
                    expected)
              << search.Threads() << " " << depth;
          ASSERT_EQ(search.LastStats().nodes, narrow.nodes);
        }
      }
    }
  }
}

// The processor picks one build of the core; the other one must be just as exact. The
// limits fall inside the searches, where the leaves of a piece are counted one by one.
TEST(SearchExactness, EveryBuildOfTheCoreGivesThePlainValuesAndNodes) {
  for (const core::Functions* build : core::BuildsForThisProcessor()) {
    for (const SearchCase& c : Cases()) {
      const std::optional<SearchBoard> board = BoardOf(c.position);
      ASSERT_TRUE(board.has_value());
      for (int depth = 0; depth <= 3; ++depth) {
        std::uint64_t needed = 0;
        for (int part = 7; part >= 1; --part) {
          const std::uint64_t limit = part == 7 ? kDefaultNodeLimit : needed * part / 7 + part;
          plain::Search reference{kCaptureValues, limit};
          core::NodeCounter counter;
          counter.limit = limit;
          counter.captureValues = kCaptureValues;
          const int value =
              build->search(counter, *board, depth, SideOfPlayer(c.justMoved), -999999, 999999);
          const int expected = reference.AlphaBeta(c.position, depth, c.justMoved, -999999, 999999);
          if (part == 7) needed = reference.nodes;
          ASSERT_EQ(counter.stopped, reference.stopped) << depth << " " << limit;
          ASSERT_EQ(counter.nodes, reference.nodes) << depth << " " << limit;
          if (!reference.stopped) {
            ASSERT_EQ(value, expected);
          }
        }
      }
    }
  }
}

TEST(SearchExactness, SearchRootChoosesThePlainMoves) {
  std::vector<AlphaBetaSearch> searches = Searches();
  for (const SearchCase& c : AllCases()) {
    std::vector<MoveCandidate> candidates = LegalMoves(c.position, 3 - c.justMoved);
    for (int order = 0; order < 2; ++order) {
      for (int depth = 1; depth <= 4; ++depth)
        ExpectRootsAsPlain(searches, c, depth, candidates, kDefaultNodeLimit);
      std::reverse(candidates.begin(), candidates.end());
    }
  }
}

// Searches large enough to share their nodes by the program's own rule.
TEST(SearchExactness, DeepSearchesChooseThePlainMoves) {
  std::vector<AlphaBetaSearch> searches = Searches();
  unsigned seed = 77;
  for (const StartLayout& start : StartLayouts()) {
    const SearchCase c = Playouts(start.layout, seed++, 12, 12).back();
    ExpectRootsAsPlain(searches, c, 5, LegalMoves(c.position, 3 - c.justMoved), kDefaultNodeLimit);
  }
}

// The window runs the search on a worker thread of its own: the search's helpers join
// it there, and the progress comes from that worker.
TEST(SearchExactness, SearchOnAWorkerThreadReportsFromIt) {
  std::vector<AlphaBetaSearch> searches = Searches();
  const SearchCase c = Playouts(NormalLayout, 11, 10, 10).back();
  std::thread worker([&] {
    ExpectRootsAsPlain(searches, c, 5, LegalMoves(c.position, 3 - c.justMoved), kDefaultNodeLimit);
  });
  worker.join();
}

// Endgames, where few moves make the move choice search deeper than the ten plies of the
// specified scratch store.
TEST(SearchExactness, EndgamesAboveDepthNineAsPlain) {
  const SearchCase endgames[] = {
      {testing::StartPosition(
           MakeLayout("0000000200000000000000000000000000000000000000000000000020010010")),
       kBlack},
      {testing::StartPosition(
           MakeLayout("0000000000000000000000000000000000000000000000020000000000010210")),
       kBlack},
      {testing::StartPosition(
           MakeLayout("2200000100000000000000000000000000000001000000000000000000000000")),
       kBlack},
  };
  std::vector<AlphaBetaSearch> searches = Searches();
  for (const SearchCase& c : endgames) {
    for (int depth : {10, 11})
      ExpectRootsAsPlain(searches, c, depth, LegalMoves(c.position, 3 - c.justMoved),
                         kDefaultNodeLimit);
  }
}

// The limit stops the search at the node where a single thread stops it, so the chosen
// move never depends on the thread count or the timing.
TEST(SearchExactness, NodeLimitStopsAtTheSameNodeOnEveryThreadCount) {
  const SearchCase c = Playouts(NormalLayout, 5, 8, 8).back();
  const std::vector<MoveCandidate> candidates = LegalMoves(c.position, 3 - c.justMoved);
  std::vector<AlphaBetaSearch> searches = Searches();
  for (std::uint64_t limit : {1u, 37u, 1'000u, 20'000u, 150'000u, 400'000u})
    ExpectRootsAsPlain(searches, c, 5, candidates, limit);
}

// The safety net: a limit the search does not reach changes nothing, and a limit it
// reaches stops it with the best candidate searched in full, or else the first one.
TEST(SearchExactness, NodeLimitStopsTheSearchCleanly) {
  const Position start = testing::StartPosition();
  const std::vector<MoveCandidate> candidates = LegalMoves(start, kWhite);
  AlphaBetaSearch search;
  ThreadCheckingView progress;
  const int value = search.SearchRoot(progress, start, 3, kBlack, candidates, kCaptureValues).value;
  const std::uint64_t needed = search.LastStats().nodes;
  search.SearchRoot(progress, start, 3, kBlack, {candidates.begin(), candidates.begin() + 1},
                    kCaptureValues);
  const std::uint64_t firstAlone = search.LastStats().nodes;
  Position after = start;
  TryMove(after, kWhite, candidates[0].pieceIndex, candidates[0].direction, kCaptureValues);
  const int firstValue = -search.AlphaBeta(after, 2, kWhite, -999999, 999999, kCaptureValues);

  struct LimitCase {
    std::uint64_t limit;
    bool stopped;
    int value;
  };
  const LimitCase limits[] = {
      {needed, false, value}, {firstAlone + 1, true, firstValue}, {10, true, -999999}};
  for (const LimitCase& limit : limits) {
    search.SetNodeLimit(limit.limit);
    const RootChoice choice =
        search.SearchRoot(progress, start, 3, kBlack, candidates, kCaptureValues);
    EXPECT_EQ(choice.value, limit.value);
    EXPECT_EQ(search.LastStats().stopped, limit.stopped) << limit.limit;
    EXPECT_EQ(search.LastStats().nodes, std::min(needed, limit.limit));
    if (limit.stopped) {
      EXPECT_EQ(choice.pieceIndex, candidates[0].pieceIndex);
      EXPECT_EQ(choice.direction, candidates[0].direction);
    }
  }
}

}  // namespace
}  // namespace loa
