#pragma once

#include <span>
#include <string_view>

namespace loa::cli {

// Each command takes the arguments after its own name and returns the exit status.
int RunPerft(std::span<const std::string_view> args);
int RunShow(std::span<const std::string_view> args);
int RunSelfplay(std::span<const std::string_view> args);
int RunBench(std::span<const std::string_view> args);
int RunConvert(std::span<const std::string_view> args);
int RunEngine(std::span<const std::string_view> args);
int RunMatch(std::span<const std::string_view> args);
// puzzles SUBCOMMAND ...: the subcommand's own handler takes the arguments after it.
int RunPuzzles(std::span<const std::string_view> args);
int RunPuzzlesMake(std::span<const std::string_view> args);
int RunPuzzlesPlay(std::span<const std::string_view> args);

}  // namespace loa::cli
