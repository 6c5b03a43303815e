#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/position.h"

namespace loa::cli {

inline constexpr int kUsageError = 2;

// Prints "loa-cli: <message>" on standard error and returns the usage error status.
int UsageError(const std::string& message);

// The layout of a command-line layout name: normal, border, interlaced, corner,
// why-not, fast-normal.
std::optional<Layout> LayoutByCliName(std::string_view name);

// "white" is 0 and "black" is 1, as the side to move is stored.
std::optional<int> SideByName(std::string_view name);

// A whole decimal number within [low, high].
std::optional<long long> ParseInteger(std::string_view text, long long low, long long high);

// Walks "--name value" pairs. Next() yields the option name; Value() its value, or
// nothing (after reporting) when it is missing.
class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string_view> args) : args_(args) {}
  bool AtEnd() const { return index_ >= args_.size(); }
  std::string_view Next() { return args_[index_++]; }
  std::optional<std::string_view> Value(std::string_view option);

 private:
  std::span<const std::string_view> args_;
  std::size_t index_ = 0;
};

}  // namespace loa::cli
