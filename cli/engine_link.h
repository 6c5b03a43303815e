#pragma once

#include <string>

namespace loa::cli {

// An engine's answer to one command.
struct EngineReply {
  bool answered;  // false when the engine died or did not keep to the protocol
  bool ok;        // '=' rather than '?'
  std::string text;
};

// How a match speaks to one engine: a command line out, its answer back.
class EngineLink {
 public:
  virtual ~EngineLink() = default;
  virtual EngineReply Ask(const std::string& command) = 0;
};

}  // namespace loa::cli
