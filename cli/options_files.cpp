#include "cli/options_files.h"

#include <cstdio>
#include <iostream>

#include "cli/game_file_input.h"
#include "cli/options.h"
#include "messages/file_messages.h"
#include "messages/printable.h"
#include "record/file_io.h"
#include "record/text_file.h"

namespace loa::cli {

namespace {

void ReportFileProblem(const std::string& message) {
  std::cerr << "loa-cli: " << message << '\n';
}

// Standard input, whole, within the size of any game file; a problem of reading it is
// told as a game file's would be.
GameFileContents ReadStandardInput(GameFormat format) {
  std::string text;
  char buffer[1 << 16];
  while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    if (text.size() > file_io::kMaxFileBytes) {
      GameFileContents tooLarge;
      tooLarge.problem = GameFileProblem::TooLarge;
      return tooLarge;
    }
  }
  if (std::cin.bad()) {
    GameFileContents unread;
    unread.problem = GameFileProblem::CannotRead;
    return unread;
  }
  return ReadGameText(text, format);
}

}  // namespace

std::optional<GameFormat> ReadFormatOption(std::string_view name) {
  const std::optional<GameFormat> format = FormatOfName(name);
  if (!format) Refuse("--format takes loa, sgf or txt, not '" + messages::Printable(name) + "'");
  return format;
}

Arguments ReadFileArguments(std::string_view command, std::span<const std::string_view> args,
                            FileArguments& read) {
  const Option known[] = {{"--format", [&](std::string_view value) {
                             read.format = ReadFormatOption(value);
                             return read.format.has_value();
                           }}};
  return ReadArguments(command, args, known, [&](std::string_view argument) {
    read.files.emplace_back(argument);
    return true;
  });
}

std::optional<GameFormat> FormatOfArgument(std::string_view path,
                                           const std::optional<GameFormat>& given) {
  if (path == kStandardStream) {
    if (!given) Refuse("name the format of '-' with --format loa, sgf or txt");
    return given;
  }
  const std::optional<GameFormat> format = NamedFormatOf(path);
  if (!format)
    Refuse("cannot tell the format of '" + messages::Printable(path) +
           "': name it .loa, .sgf or .txt");
  return format;
}

std::optional<GameRecord> ReadGameArgument(const std::string& path, GameFormat format) {
  if (path != kStandardStream) return ReadGameOrReport(path);
  GameFileContents contents = ReadStandardInput(format);
  if (!contents.ok()) {
    ReportFileProblem(messages::ReadProblem(path, contents));
    return std::nullopt;
  }
  return std::move(contents.game);
}

bool WriteGameArgument(const std::string& path, std::string_view text) {
  if (path == kStandardStream) {
    std::cout << text;
    return true;
  }
  const file_io::SaveResult saved = file_io::ReplaceTextFile(path, text);
  const std::string problem = messages::SaveProblem(path, saved);
  if (!problem.empty()) ReportFileProblem(problem);
  return static_cast<bool>(saved);
}

// Some commands print with printf and flush as they go, so the stream's error flag
// counts as much as the last flush.
int FinishOutput(int status) {
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
  ReportFileProblem("cannot write to standard output");
  return kFileError;
}

}  // namespace loa::cli
