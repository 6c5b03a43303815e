#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "ai/master/board.h"

namespace loa::master {

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TableEntry {
  Move move;
  int score;  // as stored: wins and losses counted from the entry's own position
  int depth;
  Bound bound;
};

// The transposition table that the search threads share. Entries are written and read
// without locks: each slot keeps its key mixed with its data, so a slot that two threads
// wrote at once reads as a miss rather than as a wrong entry. Buckets of four slots fill
// one cache line. A new entry replaces the slot of the same position unless that one is
// deeper and of this search (an exact value always replaces it), or else the slot of
// least depth, older searches' entries first.
class TranspositionTable {
 public:
  static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

  explicit TranspositionTable(std::size_t bytes = kDefaultBytes);

  // Reallocates to the largest power-of-two number of buckets within the bytes (at least
  // one bucket), emptied.
  void Resize(std::size_t bytes);
  std::size_t Bytes() const { return buckets_ * sizeof(Bucket); }
  // Forgets every entry (a new game); made or resized, the table is cleared too, so that
  // its memory is touched before any search.
  void Clear();
  // A new search: older entries give way first.
  void NewSearch() { generation_ = static_cast<std::uint8_t>(generation_ + 1); }

  std::optional<TableEntry> Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, Move move, int score, int depth, Bound bound);

 private:
  struct Slot {
    std::atomic<std::uint64_t> check;  // key ^ data
    std::atomic<std::uint64_t> data;
  };
  struct alignas(64) Bucket {
    Slot slots[4];
  };

  Bucket& BucketOf(std::uint64_t key) const;

  std::unique_ptr<Bucket[]> table_;
  std::size_t buckets_ = 0;
  std::uint8_t generation_ = 0;
};

}  // namespace loa::master
