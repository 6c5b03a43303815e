#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/engine_session.h"
#include "cli/options.h"
#include "cli/ugi_session.h"
#include "messages/printable.h"

namespace loa::cli {

namespace {

// An option is the same as its "set" command, given before the first line is read.
bool ApplySetting(EngineSession& session, std::string_view setting, std::string_view value) {
  const std::string answer =
      session.Answer("set " + std::string(setting) + " " + std::string(value));
  if (answer.starts_with("=")) return true;
  return Refuse("--" + std::string(setting) + ": " + answer.substr(2, answer.size() - 4));
}

// --protocol ugi speaks UGI from the start.
bool ReadProtocol(std::string_view value, bool& ugi) {
  if (value != "gtp" && value != "ugi") {
    return Refuse("--protocol takes gtp or ugi, not '" + messages::Printable(value) + "'");
  }
  ugi = value == "ugi";
  return true;
}

Arguments ReadEngineOptions(std::span<const std::string_view> args, EngineSession& session,
                            bool& ugi) {
  const auto setting = [&session](std::string_view name) {
    return [&session, name](std::string_view value) { return ApplySetting(session, name, value); };
  };
  const Option known[] = {
      {"--level", setting("level")},
      {"--style", setting("style")},
      {"--threads", setting("threads")},
      {"--movetime", setting("movetime")},
      {"--strength", setting("strength")},
      {"--protocol", [&](std::string_view value) { return ReadProtocol(value, ugi); }},
  };
  return ReadOptions("engine", args, known);
}

}  // namespace

int RunEngine(std::span<const std::string_view> args) {
  EngineSession session;
  bool ugi = false;
  const Arguments read = ReadEngineOptions(args, session, ugi);
  if (read != Arguments::Taken) return StatusOf(read);
  ServeEither(session, ugi, std::cin, std::cout);
  return 0;
}

}  // namespace loa::cli
