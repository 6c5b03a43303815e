#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/colour.h"
#include "engine/start_layouts.h"
#include "play/search_limits.h"
#include "record/text_words.h"

namespace loa::cli {

inline constexpr int kUsageError = 2;

// The program's version, as --version prints it.
extern const std::string_view kVersion;

// Prints "loa-cli: <message>" on standard error and returns the usage error status.
int UsageError(const std::string& message);

// Reports a problem with the command line; false, for the parsers to return.
bool Refuse(const std::string& message);

// The start layout of a command-line name (normal, border, interlaced, corner, why-not,
// fast-normal); null after reporting an unknown one.
const StartLayout* ReadLayoutName(std::string_view name);

// "white" or "black"; nothing after reporting anything else.
std::optional<Colour> ReadSideName(std::string_view option, std::string_view name);

// The value of --threads: a thread count from 1 to kMaxThreads; nothing after reporting
// anything else.
inline constexpr int kMaxThreads = 1024;
std::optional<int> ReadThreadCount(std::string_view text);

// A whole decimal number within [low, high], read as every program of the project reads one.
using text_words::ParseInteger;

// An option's whole number within [low, high] into value; false after reporting any
// other word.
bool ReadWholeNumber(std::string_view option, std::string_view text, long long low, long long high,
                     long long& value);

// One option of a command: its name, the two dashes included, and what reads its value;
// false after reporting a bad one. A flag takes no value, and its reader gets an empty one.
struct Option {
  std::string_view name;
  std::function<bool(std::string_view value)> read;
  bool flag = false;
};

// How the arguments of a command were read: all taken, refused after a report, or the
// command's usage printed, as -h or --help among them asked.
enum class Arguments { Taken, Refused, HelpShown };

// The exit status for arguments that were not taken: 0 after the help, else kUsageError.
int StatusOf(Arguments read);

// Walks the arguments of a command as GNU programs read theirs. An option's value is
// the rest of its word after '=' ("--layout=border") or else the next word, whatever it
// is ("--out -x.sgf"); a flag never takes the next word, and refuses a value given with
// '='. "--" ends the options: every word after it is an argument, "-x.loa" as much as
// "--help". An argument is "-", any word that does not start with '-', or any word
// after "--"; anything else that starts with '-' is an option the command does not know.
// A -h or --help in place of an option prints the command's usage, and nothing else is
// read. Otherwise the words are taken in order, each option by its reader and each
// argument by onArgument, until one is refused.
Arguments ReadArguments(std::string_view command, std::span<const std::string_view> args,
                        std::span<const Option> options,
                        const std::function<bool(std::string_view argument)>& onArgument);

// The same for a command that takes options only: any argument is refused.
Arguments ReadOptions(std::string_view command, std::span<const std::string_view> args,
                      std::span<const Option> options);

}  // namespace loa::cli
