#pragma once

#include <string>

namespace loa::testing {

struct CommandResult {
  int status = -1;     // the exit status, -1 when the command did not end normally
  std::string output;  // standard output and standard error together
};

// Runs a shell command line and waits for it.
CommandResult RunCommand(const std::string& commandLine);

// Whether the shell finds the program.
bool IsInstalled(const std::string& program);

// A path quoted for the shell.
std::string Quoted(const std::string& text);

}  // namespace loa::testing
