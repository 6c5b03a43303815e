#pragma once

#include <string>

#include "record/game_file.h"

// The sentences that tell the user what went wrong with a game file; the window shows
// them in message boxes and the command line prints them.
namespace loa::messages {

std::string ReadProblem(const std::string& path, const GameFileContents& contents);
std::string CannotSave(const std::string& path);
std::string OutOfMemoryWhileLoading(const std::string& path);

}  // namespace loa::messages
