#include "ai/master/transposition_table.h"

#include <bit>

namespace loa::master {

namespace {

// The data word: move from (6 bits), move to (6), bound (2), generation (8), depth (8),
// score (16, signed), 18 bits spare.
std::uint64_t Pack(Move move, int score, int depth, Bound bound, std::uint8_t generation) {
  return std::uint64_t{move.from} | std::uint64_t{move.to} << 6 |
         std::uint64_t{static_cast<std::uint8_t>(bound)} << 12 | std::uint64_t{generation} << 14 |
         std::uint64_t{static_cast<std::uint8_t>(depth)} << 22 |
         std::uint64_t{static_cast<std::uint16_t>(static_cast<std::int16_t>(score))} << 30;
}

TableEntry Unpack(std::uint64_t data) {
  return TableEntry{
      Move{static_cast<std::uint8_t>(data & 63), static_cast<std::uint8_t>((data >> 6) & 63)},
      static_cast<std::int16_t>(static_cast<std::uint16_t>(data >> 30)),
      static_cast<int>((data >> 22) & 0xFF), static_cast<Bound>((data >> 12) & 3)};
}

std::uint8_t GenerationOf(std::uint64_t data) {
  return static_cast<std::uint8_t>(data >> 14);
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t bytes) {
  Resize(bytes);
}

void TranspositionTable::Resize(std::size_t bytes) {
  const std::size_t wanted = bytes / sizeof(Bucket);
  buckets_ = wanted <= 1 ? 1 : std::bit_floor(wanted);
  // The old table goes first, so that the two are never held at once.
  table_.reset();
  table_ = std::make_unique<Bucket[]>(buckets_);
  Clear();
}

void TranspositionTable::Clear() {
  for (std::size_t i = 0; i < buckets_; ++i) {
    for (Slot& slot : table_[i].slots) {
      slot.check.store(0, std::memory_order_relaxed);
      slot.data.store(0, std::memory_order_relaxed);
    }
  }
  generation_ = 0;
}

TranspositionTable::Bucket& TranspositionTable::BucketOf(std::uint64_t key) const {
  return table_[(key >> 20) & (buckets_ - 1)];
}

std::optional<TableEntry> TranspositionTable::Probe(std::uint64_t key) const {
  for (const Slot& slot : BucketOf(key).slots) {
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.check.load(std::memory_order_relaxed) ^ data) != key || data == 0) continue;
    return Unpack(data);
  }
  return std::nullopt;
}

void TranspositionTable::Store(std::uint64_t key, Move move, int score, int depth, Bound bound) {
  Bucket& bucket = BucketOf(key);
  Slot* chosen = nullptr;
  int chosenWorth = 0;
  for (Slot& slot : bucket.slots) {
    const std::uint64_t data = slot.data.load(std::memory_order_relaxed);
    if ((slot.check.load(std::memory_order_relaxed) ^ data) == key) {
      // The same position: a deeper entry of this search stays unless the new one is
      // exact, since a shallow bound would only throw its work away.
      const TableEntry old = Unpack(data);
      if (GenerationOf(data) == generation_ && old.depth > depth && bound != Bound::Exact) return;
      if (move.IsNone()) move = old.move;
      chosen = &slot;
      break;
    }
    const int age = static_cast<std::uint8_t>(generation_ - GenerationOf(data));
    const int worth = data == 0 ? -1000 : Unpack(data).depth - 4 * age;
    if (chosen == nullptr || worth < chosenWorth) {
      chosen = &slot;
      chosenWorth = worth;
    }
  }
  const std::uint64_t data = Pack(move, score, depth, bound, generation_);
  chosen->check.store(key ^ data, std::memory_order_relaxed);
  chosen->data.store(data, std::memory_order_relaxed);
}

}  // namespace loa::master
