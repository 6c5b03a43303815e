#pragma once

#include <string>

#include "record/file_io.h"
#include "record/game_file.h"

// The sentences that tell the user what went wrong with a game file; the window shows
// them in message boxes and the command line prints them. Names and values from a
// file are quoted as printable text (messages/printable.h).
namespace loa::messages {

std::string ReadProblem(const std::string& path, const GameFileContents& contents);
std::string CannotSave(const std::string& path);
// Why a save was refused or failed; after a save that worked, what the user should know
// about it, or nothing.
// For a failed save, the cause in the system's own words where it gave them.
std::string SaveProblem(const std::string& path, const file_io::SaveResult& result);
// The same for a save of a game, which may also have been refused before anything was
// written.
std::string SaveProblem(const std::string& path, const GameSaveResult& result);
// What keeps a game from being written, as a phrase: what the format cannot hold, or how
// far the file would go past what the program reads.
std::string RefusalReason(const WriteRefusal& refusal);
std::string NoCompletePosition(const std::string& path);
// A game that the format of the output cannot hold; why says what it lacks.
std::string CannotConvert(const std::string& in, const std::string& out, const std::string& why);
std::string OutOfMemoryWhileLoading(const std::string& path);
// A name on the command line that the program cannot hold (system_names.h).
std::string UnreadableArgument();

}  // namespace loa::messages
