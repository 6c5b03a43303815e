#include "cli/options.h"

#include <array>
#include <charconv>
#include <iostream>
#include <utility>

#include "engine/start_layouts.h"

namespace loa::cli {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLayoutNames = {{
    {"normal", "Normal"},
    {"border", "Border"},
    {"interlaced", "Interlaced"},
    {"corner", "Corner"},
    {"why-not", "Why not ?"},
    {"fast-normal", "Fast normal"},
}};

}  // namespace

int UsageError(const std::string& message) {
  std::cerr << "loa-cli: " << message << '\n';
  return kUsageError;
}

std::optional<Layout> LayoutByCliName(std::string_view name) {
  for (const auto& [cliName, menuName] : kLayoutNames) {
    if (cliName == name) return *FindStartLayout(menuName);
  }
  return std::nullopt;
}

std::optional<int> SideByName(std::string_view name) {
  if (name == "white") return 0;
  if (name == "black") return 1;
  return std::nullopt;
}

std::optional<long long> ParseInteger(std::string_view text, long long low, long long high) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string_view> OptionReader::Value(std::string_view option) {
  if (AtEnd()) {
    UsageError("option " + std::string(option) + " needs a value");
    return std::nullopt;
  }
  return Next();
}

}  // namespace loa::cli
