#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "record/game_file.h"
#include "record/game_record.h"

// Game files named on the command line, where "-" stands for standard input or output
// and --format tells its format, which no extension can.
namespace loa::cli {

inline constexpr std::string_view kStandardStream = "-";

// The value of --format: loa, sgf or txt; nothing after reporting any other.
std::optional<GameFormat> ReadFormatOption(std::string_view name);

// The arguments of a command that takes game files and --format: the files, in order,
// "-" among them, and after "--" also names that start with '-' (ReadArguments).
struct FileArguments {
  std::vector<std::string> files;
  std::optional<GameFormat> format;
};
Arguments ReadFileArguments(std::string_view command, std::span<const std::string_view> args,
                            FileArguments& read);

// The format of a game file argument: --format's for "-", and for any other name the one
// its extension names; nothing after reporting when there is none.
std::optional<GameFormat> FormatOfArgument(std::string_view path,
                                           const std::optional<GameFormat>& given);

// The game of a file argument, "-" being standard input read in the format; nothing
// after the reason was printed on standard error.
std::optional<GameRecord> ReadGameArgument(const std::string& path, GameFormat format);

// Writes the text to the file argument, replacing the file only once the text is
// completely written, or to standard output for "-"; false after reporting a file that
// cannot be written or is refused (file_io::ReplaceFile), and true after telling an
// owner that could not be kept. A failed write to standard output is told by FinishOutput.
bool WriteGameArgument(const std::string& path, std::string_view text);

// The status the program ends with: standard output is flushed first, and when any
// write to it failed (a full disk, a closed pipe) the status is 1, after a message.
int FinishOutput(int status);

}  // namespace loa::cli
