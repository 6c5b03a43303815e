#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/engine_link.h"

namespace loa::cli {

// An engine program run as a child process, its standard input and output on pipes and
// its standard error shared with ours. It is started from its words directly, without a
// shell, and is always waited for: ending the object ends the process.
class EngineProcess : public EngineLink {
 public:
  // Nothing, with the reason in error, when the program cannot be started.
  static std::unique_ptr<EngineProcess> Start(const std::vector<std::string>& words,
                                              std::string& error);
  // Asks the engine to quit and closes its input; one that has not ended shortly after
  // is killed. Either way the process is reaped.
  ~EngineProcess() override;
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  EngineReply Ask(const std::string& command) override;

 private:
  EngineProcess(pid_t pid, int toEngine, int fromEngine);
  bool Send(const std::string& text);
  std::optional<std::string> ReadLine();
  EngineReply ReadAnswer();

  pid_t pid_;
  int toEngine_;
  int fromEngine_;
  std::string pending_;  // read from the engine, not yet taken as lines
  bool broken_ = false;
};

}  // namespace loa::cli
