// Compiled three times: once for every processor, once with the popcount instruction and
// once with the vector instructions of AVX2 (LOA_CORE_BUILD names the build). Everything here stays
// inside the build's own namespace, and the counts use the compiler's builtin rather than a shared
// inline function, so that no instruction of one build can reach the other.
#include "ai/search_core.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "ai/line_tables.h"
#include "ai/search_values.h"
#include "engine/square_set.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace loa::core::LOA_CORE_BUILD {

namespace {

using lines::kTables;

inline int CountOf(std::uint64_t set) {
  return __builtin_popcountll(set);
}

inline int FirstOf(std::uint64_t set) {
  return __builtin_ctzll(set);
}

inline std::uint64_t Bit(int square) {
  return std::uint64_t{1} << square;
}

// The squares of a side of `count` pieces form one group (the count decides for none
// and one piece). A lone piece, the common case, is found before any flood fill.
// `around` is Neighbours(squares), when the caller has it anyway.
inline bool Joined(std::uint64_t squares, int count, std::uint64_t around) {
  if (count <= 1) return count == 1;
  if ((squares & ~around) != 0) return false;
  std::uint64_t group = squares & (0 - squares);
  for (;;) {
    const std::uint64_t grown = (group | Neighbours(group)) & squares;
    if (grown == group) return group == squares;
    group = grown;
  }
}

inline bool Joined(std::uint64_t squares, int count) {
  return Joined(squares, count, Neighbours(squares));
}

inline bool Joined(const SearchBoard& board, Side side) {
  return Joined(board.pieces[Index(side)], board.count[Index(side)]);
}

// The legal moves of one piece, found for all eight directions at once without a branch:
// the squares they land on, bit i of Directions() for the i-th direction in increasing
// code, and To(i) where it lands. The two directions of line pair p are
// bits p and 7 - p.
#if defined(__AVX2__)

// Four directions to a vector: each lane keeps its landing square when the move is legal,
// none otherwise. The target lies `shift` bits away along the ray, and the squares up to
// it are the ray less its own copy moved on by the same shift: no square of a ray moved
// on past the edge of the board falls back onto the ray. Too long a move finds no target.
// An enemy piece up to the target blocks the move unless it stands on the target, an own
// piece there does: the two cancel where an enemy piece is taken.
inline __m256i LegalTargets(__m256i target, __m256i upTo, __m256i occupied, __m256i enemy) {
  const __m256i blocked =
      _mm256_xor_si256(_mm256_and_si256(upTo, enemy), _mm256_and_si256(target, occupied));
  return _mm256_and_si256(target, _mm256_cmpeq_epi64(blocked, _mm256_setzero_si256()));
}

inline unsigned LanesHolding(__m256i targets) {
  const __m256i empty = _mm256_cmpeq_epi64(targets, _mm256_setzero_si256());
  return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(empty))) ^ 15U;
}

// A mask of lanes as a mask of directions: lanes 3 and 4 hold directions 4 and 3. A table
// lookup costs one instruction where the bit swap costs six, on the path of every cut.
struct DirectionOrder {
  std::uint8_t of[256];
};

constexpr DirectionOrder DirectionOrderTable() {
  DirectionOrder table{};
  for (unsigned lanes = 0; lanes < 256; ++lanes) {
    const unsigned swap = ((lanes >> 3) ^ (lanes >> 4)) & 1U;
    table.of[lanes] = static_cast<std::uint8_t>(lanes ^ (swap << 3 | swap << 4));
  }
  return table;
}

constexpr DirectionOrder kDirectionOrder = DirectionOrderTable();

inline unsigned InDirectionOrder(unsigned lanes) {
  return kDirectionOrder.of[lanes];
}

struct PieceMoves {
  unsigned laneMask;
  std::uint64_t targets;
  std::uint64_t lanes[8];

  unsigned Directions() const { return InDirectionOrder(laneMask); }
  int To(int i) const { return FirstOf(lanes[lines::kLaneDirection[i]]); }

  // The first direction, in increasing code, whose move lands in the set; there is one.
  int FirstInto(std::uint64_t set) const {
    const __m256i squares = _mm256_set1_epi64x(static_cast<long long>(set));
    const __m256i* vectors = reinterpret_cast<const __m256i*>(lanes);
    const unsigned into = LanesHolding(_mm256_and_si256(_mm256_loadu_si256(vectors), squares)) |
                          LanesHolding(_mm256_and_si256(_mm256_loadu_si256(vectors + 1), squares))
                              << 4;
    return __builtin_ctz(InDirectionOrder(into));
  }
};

// The counts of the four pair lines come from a nibble table, the moves along them from
// shifts: the lanes of the first vector step up the square numbers by 7, 8, 9 and 1 a
// square (pairs 0 to 3), those of the second down by 1, 9, 8 and 7 (pairs 3 to 0).
inline PieceMoves MovesOf(int from, std::uint64_t own, std::uint64_t enemy) {
  const __m256i ownSet = _mm256_set1_epi64x(static_cast<long long>(own));
  const __m256i enemySet = _mm256_set1_epi64x(static_cast<long long>(enemy));
  const __m256i occupied = _mm256_or_si256(ownSet, enemySet);
  const __m256i onLines = _mm256_and_si256(
      occupied, _mm256_load_si256(reinterpret_cast<const __m256i*>(kTables.pairLines[from])));
  const __m256i nibbles = _mm256_set1_epi8(0x0F);
  const __m256i nibbleCounts = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i byteCounts = _mm256_add_epi8(
      _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(onLines, nibbles)),
      _mm256_shuffle_epi8(nibbleCounts, _mm256_and_si256(_mm256_srli_epi16(onLines, 4), nibbles)));
  const __m256i counts = _mm256_sad_epu8(byteCounts, _mm256_setzero_si256());
  const __m256i upShift = _mm256_mul_epu32(counts, _mm256_setr_epi64x(7, 8, 9, 1));
  const __m256i downShift = _mm256_mul_epu32(
      _mm256_permute4x64_epi64(counts, _MM_SHUFFLE(0, 1, 2, 3)), _mm256_setr_epi64x(1, 9, 8, 7));
  const __m256i fromSet = _mm256_set1_epi64x(static_cast<long long>(Bit(from)));
  const __m256i* rays = reinterpret_cast<const __m256i*>(kTables.rays[from]);
  const __m256i upRays = _mm256_load_si256(rays);
  const __m256i downRays = _mm256_load_si256(rays + 1);
  const __m256i up = LegalTargets(_mm256_and_si256(_mm256_sllv_epi64(fromSet, upShift), upRays),
                                  _mm256_andnot_si256(_mm256_sllv_epi64(upRays, upShift), upRays),
                                  occupied, enemySet);
  const __m256i down = LegalTargets(
      _mm256_and_si256(_mm256_srlv_epi64(fromSet, downShift), downRays),
      _mm256_andnot_si256(_mm256_srlv_epi64(downRays, downShift), downRays), occupied, enemySet);
  PieceMoves moves;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(moves.lanes), up);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(moves.lanes + 4), down);
  const __m256i both = _mm256_or_si256(up, down);
  const __m128i half =
      _mm_or_si128(_mm256_castsi256_si128(both), _mm256_extracti128_si256(both, 1));
  moves.targets = static_cast<std::uint64_t>(
      _mm_cvtsi128_si64(_mm_or_si128(half, _mm_unpackhi_epi64(half, half))));
  moves.laneMask = LanesHolding(up) | LanesHolding(down) << 4;
  return moves;
}

#else

struct PieceMoves {
  unsigned mask;
  std::uint64_t to;
  std::uint64_t targets;

  unsigned Directions() const { return mask; }
  int To(int i) const { return static_cast<int>((to >> (8 * i)) & 0xFF); }

  // The first direction, in increasing code, whose move lands in the set; there is one.
  int FirstInto(std::uint64_t set) const {
    unsigned left = mask;
    while (((set >> To(__builtin_ctz(left))) & 1) == 0) left &= left - 1;
    return __builtin_ctz(left);
  }
};

// One table entry per line gives the targets and the squares passed of both ways. All
// stay in registers.
inline PieceMoves MovesOf(int from, std::uint64_t own, std::uint64_t enemy) {
  const std::uint64_t occupied = own | enemy;
  PieceMoves moves{0, 0, 0};
#pragma GCC unroll 4
  for (int pair = 0; pair < 4; ++pair) {
    const lines::LineMoves& line =
        kTables.moves[pair][from][CountOf(occupied & kTables.pairLine[pair][from])];
#pragma GCC unroll 2
    for (int way = 0; way < 2; ++way) {
      const int i = way == 0 ? pair : 7 - pair;
      const int square = line.to[way];
      const bool legal = (((own >> square) & 1) == 0) & ((enemy & line.between[way]) == 0);
      moves.mask |= static_cast<unsigned>(legal) << i;
      moves.to |= static_cast<std::uint64_t>(square) << (8 * i);
      moves.targets |= static_cast<std::uint64_t>(legal) << square;
    }
  }
  return moves;
}

#endif

// Calls onPiece(from) for each live slot of the mover, last slot first, and then
// onMove(slot, from, to) for each legal move of its piece, directions in increasing
// code; stops when onMove returns false, and then returns false.
template <class OnPiece, class OnMove>
inline bool ForEachMove(const SearchBoard& board, Side mover, OnPiece&& onPiece, OnMove&& onMove) {
  const std::uint64_t own = board.pieces[Index(mover)];
  const std::uint64_t enemy = board.pieces[Index(Other(mover))];
  for (int slot = board.count[Index(mover)] - 1; slot >= 0; --slot) {
    const int from = board.squares[Index(mover)][slot];
    const PieceMoves moves = MovesOf(from, own, enemy);
    if (moves.targets == 0) continue;
    onPiece(from);
    for (unsigned mask = moves.Directions(); mask != 0; mask &= mask - 1) {
      if (!onMove(slot, from, moves.To(__builtin_ctz(mask)))) return false;
    }
  }
  return true;
}

// The live slot up to `last` that holds the square, which stands in one live slot only; or
// `last`. The slots are compared eight at a time without a branch: a byte's borrow can
// flag only the bytes above a byte that matches, so the lowest flag is exact.
inline int SlotOf(const std::uint8_t (&squares)[kSlotsPerColour], int last, int square) {
  static_assert(kSlotsPerColour == 16 && std::endian::native == std::endian::little);
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = kOnes << 7;
  std::uint64_t low;
  std::uint64_t high;
  std::memcpy(&low, squares, 8);
  std::memcpy(&high, squares + 8, 8);
  low ^= kOnes * static_cast<std::uint64_t>(square);
  high ^= kOnes * static_cast<std::uint64_t>(square);
  const std::uint64_t lowHits = (low - kOnes) & ~low & kHighs;
  const std::uint64_t highHits = (high - kOnes) & ~high & kHighs;
  const int k = lowHits != 0 ? FirstOf(lowHits) >> 3 : 8 + (FirstOf(highHits | Bit(63)) >> 3);
  return k <= last ? k : last;
}

// The mover's piece in the slot goes from one square to another, taking an enemy piece
// there: the enemy's last live slot fills the hole. Returns the slot of the piece taken,
// or -1.
inline int Play(SearchBoard& board, Side side, int slot, int from, int to,
                const CaptureValues& captureValues) {
  const int mover = Index(side);
  const int enemy = Index(Other(side));
  const std::uint64_t toBit = Bit(to);
  board.pieces[mover] ^= Bit(from) | toBit;
  board.score[mover] += kTables.value[mover][to] - kTables.value[mover][from];
  board.squares[mover][slot] = static_cast<std::uint8_t>(to);
  if ((board.pieces[enemy] & toBit) == 0) return -1;
  board.pieces[enemy] ^= toBit;
  const int last = --board.count[enemy];
  board.score[enemy] += captureValues[enemy] - kTables.value[enemy][to];
  const int k = SlotOf(board.squares[enemy], last, to);
  board.squares[enemy][k] = board.squares[enemy][last];
  return k;
}

// The targets whose move may join the mover's pieces: those that touch the rest of them
// and the first and the last lone piece among the rest, or all when the piece is the last
// one. No other target joins; a candidate that leaves a third lone piece alone fails the
// connection test at once. Looking at two lone pieces without a loop spares the branches
// that their varying number mispredicts.
inline std::uint64_t JoinCandidates(std::uint64_t targets, std::uint64_t rest, int ownCount) {
  if (ownCount == 1) return targets;
  const std::uint64_t around = Neighbours(rest);
  const std::uint64_t lone = rest & ~around;
  const std::uint64_t nearLone =
      kTables.near[FirstOf(lone | Bit(63))] & kTables.near[63 - __builtin_clzll(lone | 1)];
  return targets & around & (lone != 0 ? nearLone : ~std::uint64_t{0});
}

// The squares where a piece's leaves reach a value: the value less the node's base,
// clamped once a node, to which each piece adds the value of its own square (as its
// leaves lose it) to look up the squares worth enough, alone or with a capture.
struct Reach {
  const std::uint64_t* quiet;
  const std::uint64_t* capture;

  std::uint64_t Of(int fromValue, std::uint64_t quietTargets, std::uint64_t captures) const {
    return (quietTargets & quiet[fromValue]) | (captures & capture[fromValue]);
  }
};

inline Reach ReachOf(int mover, int value, int base, int captureValue) {
  constexpr int kLow = -(lines::kMostValue + 1);
  return {kTables.worth[mover] + (std::clamp(value - base, kLow, lines::kMostValue + 1) - kLow),
          kTables.worthToBoth +
              (std::clamp(value - base + captureValue, kLow, 2 * lines::kMostValue + 1) - kLow)};
}

// The groups of a side's pieces: how many, and the pieces whose moves may join all of
// them. A moving piece leaves every other group whole and apart, so its target must touch
// each of them: a piece whose group sees no square next to all the others never joins.
struct Groups {
  int count;
  std::uint64_t mayJoinFrom;
};

inline Groups GroupsOf(std::uint64_t pieces) {
  std::uint64_t groups[kSlotsPerColour];
  std::uint64_t around[kSlotsPerColour];
  int count = 0;
  for (std::uint64_t left = pieces; left != 0 && count < kSlotsPerColour; ++count) {
    std::uint64_t group = left & (0 - left);
    for (std::uint64_t grown = group;; group = grown) {
      grown = (group | Neighbours(group)) & pieces;
      if (grown == group) break;
    }
    groups[count] = group;
    around[count] = Neighbours(group);
    left &= ~group;
  }
  // after[i]: the squares next to every group from i on.
  std::uint64_t after[kSlotsPerColour + 1];
  after[count] = ~std::uint64_t{0};
  for (int i = count - 1; i >= 0; --i) after[i] = after[i + 1] & around[i];
  std::uint64_t before = ~std::uint64_t{0};
  std::uint64_t result = 0;
  for (int i = 0; i < count; ++i) {
    if ((before & after[i + 1]) != 0) result |= groups[i];
    before &= around[i];
  }
  return {count, result};
}

inline std::uint64_t MayJoinFrom(std::uint64_t pieces) {
  return GroupsOf(pieces).mayJoinFrom;
}

// The squares where taking a piece may leave the other pieces of its side joined: any
// when at most one would be left; else none while two of them stand alone, the lone one
// while one does, any of them otherwise.
inline std::uint64_t Risky(std::uint64_t pieces, int count, std::uint64_t around) {
  if (count <= 2) return pieces;
  // Without a branch: how many pieces stand alone changes from node to node.
  const std::uint64_t lone = pieces & ~around;
  const std::uint64_t several = static_cast<std::uint64_t>((lone & (lone - 1)) != 0);
  return (lone != 0 ? lone : pieces) & (several - 1);
}

// A node at remaining depth 1: its children are leaves, valued from the move itself
// without making it. A leaf is lost for its side to move when the side that moved into
// it, the mover here, is connected; the node is lost for its mover when a capture leaves
// the taken side connected.
//
// The leaves of a piece are valued together, from square sets: those whose value reaches
// beta (the squares worth enough tell at once), those that join the mover's pieces (a
// flood fill for each of the few targets next to all of the rest) and the captures that
// leave the taken side joined. The first of them in the order of the moves ends the node,
// after the leaves before it were counted; without one, the leaves are counted and only
// those raising alpha are looked at. Near the node limit the leaves of a piece are taken
// one by one, so that the search stops where the plain search does.
//
// Below the top of a search, the value with which a node fails high plays no part: its
// parent negates it to a value at or below its own alpha. So there a leaf whose plain
// value already reaches beta ends the node without the connection test, which could
// only raise the value further.
// What a node at remaining depth 1 looks at: the squares of both sides and those next to
// the victims' (the side that just moved), the mover's live slots, the counts, the score
// of the mover less the victims' and which of the mover's pieces may join.
struct FrontierBoard {
  std::uint64_t own;
  std::uint64_t victims;
  std::uint64_t aroundVictims;
  std::uint64_t mayJoinFrom;
  const std::uint8_t* squares;
  int base;
  int ownCount;
  int victimCount;
  int mover;
};

inline FrontierBoard FrontierOf(const SearchBoard& board, Side justMoved,
                                std::uint64_t mayJoinFrom) {
  const int mover = Index(Other(justMoved));
  const int victim = Index(justMoved);
  return {board.pieces[mover], board.pieces[victim], Neighbours(board.pieces[victim]),
          mayJoinFrom,         board.squares[mover], board.score[mover] - board.score[victim],
          board.count[mover],  board.count[victim],  mover};
}

// One of the mover's pieces at a node at remaining depth 1, with what valuing its leaves
// needs: its square's value, which each of its leaves loses, and the node's base without it.
struct PieceLeaves {
  const PieceMoves& moves;
  int from;
  int fromValue;
  int fromBase;
  std::uint64_t captures;
  std::uint64_t quiet;
  std::uint64_t rest;  // the mover's other pieces
  int count;
};

// A node at remaining depth 1 while its pieces are valued in turn: what stays the same for
// all of them, and the nodes counted and the alpha reached so far.
template <bool kExactCut, int kMover>
class FrontierNode {
 public:
  [[gnu::always_inline]] FrontierNode(NodeCounter& counter, const FrontierBoard& board, int alpha,
                                      int beta)
      : counter_(counter),
        board_(board),
        beta_(beta),
        captureValue_(counter.captureValues[kVictim]),
        risky_(Risky(board.victims, board.victimCount, board.aroundVictims)),
        reachBeta_(ReachOf(kMover, beta, board.base, captureValue_)),
        limit_(counter.limit),
        nodes_(counter.nodes),
        alpha_(alpha),
        reachAlpha_(ReachOf(kMover, alpha + 1, board.base, captureValue_)) {}

  [[gnu::always_inline]] int Run() {
    // A node has fewer leaves than kMaxChildren: far from the limit, no piece's count needs
    // a look.
    const bool roomy = limit_ - nodes_ >= static_cast<std::uint64_t>(kMaxChildren);
    for (int slot = board_.ownCount - 1; slot >= 0; --slot) {
      const int from = board_.squares[slot];
      const PieceMoves moves = MovesOf(from, board_.own, board_.victims);
      if (moves.targets == 0) continue;
      const PieceLeaves piece = LeavesOf(from, moves);
      const bool together = roomy || limit_ - nodes_ >= static_cast<std::uint64_t>(piece.count);
      const std::optional<int> end = together ? Together(piece) : OneByOne(piece);
      if (end) return *end;
    }
    counter_.nodes = nodes_;
    return alpha_;
  }

 private:
  static constexpr int kVictim = 1 - kMover;

  [[gnu::always_inline]] PieceLeaves LeavesOf(int from, const PieceMoves& moves) const {
    const int fromValue = kTables.value[kMover][from];
    return {moves,
            from,
            fromValue,
            board_.base - fromValue,
            moves.targets & board_.victims,
            moves.targets & ~board_.victims,
            board_.own & ~Bit(from),
            CountOf(moves.targets)};
  }

  [[gnu::always_inline]] int LeafValue(const PieceLeaves& piece, int to) const {
    const int value = piece.fromBase + kTables.value[kMover][to];
    // Without a branch: whether a leaf takes a piece is as good as random.
    const int taken = -static_cast<int>((board_.victims >> to) & 1);
    return value + (taken & (kTables.value[kVictim][to] - captureValue_));
  }

  [[gnu::always_inline]] std::uint64_t Joining(const PieceLeaves& piece) const {
    std::uint64_t joining = 0;
    if ((board_.mayJoinFrom & Bit(piece.from)) == 0) return joining;
    for (std::uint64_t candidates =
             JoinCandidates(piece.moves.targets, piece.rest, board_.ownCount);
         candidates != 0; candidates &= candidates - 1) {
      const std::uint64_t target = candidates & (0 - candidates);
      if (Joined(piece.rest | target, board_.ownCount)) joining |= target;
    }
    return joining;
  }

  // The captures that leave the taken side joined.
  [[gnu::always_inline]] std::uint64_t Losing(const PieceLeaves& piece) const {
    std::uint64_t losing = 0;
    for (std::uint64_t taken = piece.captures & risky_; taken != 0; taken &= taken - 1) {
      const std::uint64_t target = taken & (0 - taken);
      if (Joined(board_.victims & ~target, board_.victimCount - 1)) losing |= target;
    }
    return losing;
  }

  // The leaves of the piece valued together from square sets; the node's value when one of
  // them ends it.
  [[gnu::always_inline]] std::optional<int> Together(const PieceLeaves& piece) {
    const std::uint64_t joining = Joining(piece);
    const std::uint64_t losing = Losing(piece);
    // Most pieces have no leaf above alpha, which beta lies beyond, and nothing to look at.
    const std::uint64_t raising = reachAlpha_.Of(piece.fromValue, piece.quiet, piece.captures);
    if ((raising | joining | losing) == 0 && alpha_ < beta_) {
      nodes_ += static_cast<std::uint64_t>(piece.count);
      return std::nullopt;
    }
    const std::uint64_t reaching = reachBeta_.Of(piece.fromValue, piece.quiet, piece.captures);
    const std::uint64_t cutting =
        (kExactCut ? reaching & ~joining : reaching) | (kWinScore >= beta_ ? joining : 0);
    if ((cutting | losing) != 0) return Cut(piece, cutting | losing, joining, losing);
    nodes_ += static_cast<std::uint64_t>(piece.count);
    RaiseAlpha(piece, raising, joining);
    return std::nullopt;
  }

  [[gnu::always_inline]] void RaiseAlpha(const PieceLeaves& piece, std::uint64_t raising,
                                         std::uint64_t joining) {
    const int before = alpha_;
    if (joining != 0) alpha_ = std::max(alpha_, kWinScore);
    for (std::uint64_t better = raising & ~joining; better != 0; better &= better - 1)
      alpha_ = std::max(alpha_, LeafValue(piece, FirstOf(better)));
    if (alpha_ != before) reachAlpha_ = ReachOf(kMover, alpha_ + 1, board_.base, captureValue_);
  }

  // The first leaf in the order of the moves that ends the node, counted after those before it.
  [[gnu::always_inline]] int Cut(const PieceLeaves& piece, std::uint64_t ending,
                                 std::uint64_t joining, std::uint64_t losing) {
    const int first = piece.moves.FirstInto(ending);
    nodes_ += static_cast<std::uint64_t>(CountOf(piece.moves.Directions() & ((1U << first) - 1)));
    const int to = piece.moves.To(first);
    if ((losing & Bit(to)) != 0) {
      counter_.nodes = nodes_;
      return -(kWinScore + 1);
    }
    counter_.nodes = nodes_ + 1;
    const int value = LeafValue(piece, to);
    if (!kExactCut && value >= beta_) return value;
    return (joining & Bit(to)) != 0 ? kWinScore : value;
  }

  // Near the node limit: the leaves of the piece one by one, so that the search stops where
  // the plain search does.
  [[gnu::always_inline]] std::optional<int> OneByOne(const PieceLeaves& piece) {
    const std::uint64_t loneInRest = piece.rest & ~Neighbours(piece.rest);
    for (unsigned mask = piece.moves.Directions(); mask != 0; mask &= mask - 1) {
      const int to = piece.moves.To(__builtin_ctz(mask));
      const std::uint64_t toBit = Bit(to);
      if ((board_.victims & toBit) != 0 && (risky_ & toBit) != 0 &&
          Joined(board_.victims & ~toBit, board_.victimCount - 1)) {
        counter_.nodes = nodes_;
        return -(kWinScore + 1);
      }
      if (nodes_ == limit_) {
        counter_.nodes = nodes_;
        counter_.stopped = true;
        return 0;
      }
      ++nodes_;
      const int value = OneLeafValue(piece, to, loneInRest);
      if (value >= beta_) {
        counter_.nodes = nodes_;
        return value;
      }
      if (value > alpha_) alpha_ = value;
    }
    reachAlpha_ = ReachOf(kMover, alpha_ + 1, board_.base, captureValue_);
    return std::nullopt;
  }

  [[gnu::always_inline]] int OneLeafValue(const PieceLeaves& piece, int to,
                                          std::uint64_t loneInRest) const {
    const int value = LeafValue(piece, to);
    if (!kExactCut && value >= beta_) return value;
    const std::uint64_t near = kTables.near[to];
    const bool joined =
        board_.ownCount == 1 || ((loneInRest & ~near) == 0 && (near & piece.rest) != 0 &&
                                 Joined(piece.rest | Bit(to), board_.ownCount));
    return joined ? kWinScore : value;
  }

  NodeCounter& counter_;
  const FrontierBoard board_;
  const int beta_;
  const int captureValue_;
  const std::uint64_t risky_;
  const Reach reachBeta_;
  const std::uint64_t limit_;
  std::uint64_t nodes_;
  int alpha_;
  Reach reachAlpha_;
};

template <bool kExactCut, int kMover>
int FrontierFor(NodeCounter& counter, const FrontierBoard& board, int alpha, int beta) {
  return FrontierNode<kExactCut, kMover>(counter, board, alpha, beta).Run();
}

// Built once for each side to move, so that the side's tables lie at fixed addresses.
template <bool kExactCut>
int Frontier(NodeCounter& counter, const FrontierBoard& board, int alpha, int beta) {
  return board.mover == 0 ? FrontierFor<kExactCut, 0>(counter, board, alpha, beta)
                          : FrontierFor<kExactCut, 1>(counter, board, alpha, beta);
}

int Node(NodeCounter& counter, const SearchBoard& board, int depth, Side justMoved, int alpha,
         int beta);

// A quiet move below a node at remaining depth 2 changes only the mover's squares, which
// are the victims of the frontier node below it: the node's frontier serves with those.
[[gnu::always_inline]] inline int QuietFrontierChild(NodeCounter& counter, const SearchBoard& board,
                                                     FrontierBoard& frontier, int from, int to,
                                                     int alpha, int beta) {
  const int own = frontier.mover ^ 1;
  const int enemy = frontier.mover;
  frontier.victims = board.pieces[own] ^ (Bit(from) | Bit(to));
  frontier.aroundVictims = Neighbours(frontier.victims);
  frontier.base =
      board.score[enemy] - board.score[own] - kTables.value[own][to] + kTables.value[own][from];
  if (!counter.Enter()) return 0;
  if (Joined(frontier.victims, frontier.victimCount, frontier.aroundVictims)) return kWinScore + 1;
  return -Frontier<false>(counter, frontier, -beta, -alpha);
}

// The value of a child made by the mover's move, for the mover, at the node's depth.
[[gnu::always_inline]] inline int ChildValue(NodeCounter& counter, const SearchBoard& child,
                                             int depth, Side mover, int alpha, int beta) {
  if (depth != 2) return -Node(counter, child, depth - 1, mover, -beta, -alpha);
  if (!counter.Enter()) return 0;
  if (Joined(child, mover)) return kWinScore + 1;
  return -Frontier<false>(counter, FrontierOf(child, mover, ~std::uint64_t{0}), -beta, -alpha);
}

// Below a node at remaining depth 2 a move of its mover leaves the other side's pieces as
// they are, but for a capture: the children are then not copied, and which of the other
// side's pieces may join is found once for all of them.
int Node(NodeCounter& counter, const SearchBoard& board, int depth, Side justMoved, int alpha,
         int beta) {
  if (!counter.Enter()) return 0;
  // At remaining depth 2 the groups of the side that just moved tell both whether it is
  // connected and which of its pieces may join below, with one flood fill.
  std::uint64_t mayJoinBelow = 0;
  if (depth == 2) {
    const Groups groups = GroupsOf(board.pieces[Index(justMoved)]);
    if (groups.count == 1) return -(kWinScore + depth);
    mayJoinBelow = groups.mayJoinFrom;
  } else if (Joined(board, justMoved)) {
    return -(kWinScore + depth);
  }
  const Side mover = Other(justMoved);
  if (depth == 0) return board.score[Index(mover)] - board.score[Index(justMoved)];
  if (depth == 1)
    return Frontier<false>(counter,
                           FrontierOf(board, justMoved, MayJoinFrom(board.pieces[Index(mover)])),
                           alpha, beta);
  if (counter.Cancelled()) return 0;
  FrontierBoard frontier{};
  if (depth == 2) frontier = FrontierOf(board, mover, mayJoinBelow);
  int result = 0;
  bool done = false;
  ForEachMove(
      board, mover, [](int) {},
      [&](int slot, int from, int to) {
        int value;
        if (depth == 2 && (board.pieces[Index(justMoved)] & Bit(to)) == 0) {
          value = QuietFrontierChild(counter, board, frontier, from, to, alpha, beta);
        } else {
          SearchBoard child = board;
          // A capture that leaves the taken side joined loses the node at once.
          if (Play(child, mover, slot, from, to, counter.captureValues) >= 0 &&
              Joined(child, justMoved)) {
            result = -(kWinScore + depth);
            done = true;
            return false;
          }
          value = ChildValue(counter, child, depth, mover, alpha, beta);
        }
        if (counter.stopped || value >= beta) {
          result = counter.stopped ? 0 : value;
          done = true;
          return false;
        }
        if (value > alpha) alpha = value;
        return true;
      });
  return done ? result : alpha;
}

int Search(NodeCounter& counter, const SearchBoard& board, int depth, Side justMoved, int alpha,
           int beta) {
  if (depth != 1) return Node(counter, board, depth, justMoved, alpha, beta);
  if (!counter.Enter()) return 0;
  if (Joined(board, justMoved)) return -(kWinScore + 1);
  return Frontier<true>(
      counter, FrontierOf(board, justMoved, MayJoinFrom(board.pieces[Index(Other(justMoved))])),
      alpha, beta);
}

bool Connected(const SearchBoard& board, Side side) {
  return Joined(board, side);
}

void Expand(const SearchBoard& board, Side justMoved, const CaptureValues& captureValues,
            Children& children) {
  const Side mover = Other(justMoved);
  children.count = 0;
  children.lostAtEnd = false;
  ForEachMove(
      board, mover, [](int) {},
      [&](int slot, int from, int to) {
        SearchBoard& child = children.boards[children.count];
        child = board;
        if (Play(child, mover, slot, from, to, captureValues) >= 0 && Joined(child, justMoved)) {
          children.lostAtEnd = true;
          return false;
        }
        ++children.count;
        return true;
      });
}

}  // namespace

extern const Functions kFunctions;
const Functions kFunctions{&Search, &Connected, &Expand};

}  // namespace loa::core::LOA_CORE_BUILD
