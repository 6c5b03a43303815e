#pragma once

#include <span>
#include <string_view>

namespace loa::cli {

// A command's name and its usage as --help prints it: the synopsis, then what it does.
struct CommandUsage {
  std::string_view name;
  std::string_view usage;
};

// Every command, in the order of loa-cli --help.
std::span<const CommandUsage> CommandUsages();

// Prints "usage: loa-cli " and the command's usage on standard output.
void PrintUsage(std::string_view command);

}  // namespace loa::cli
