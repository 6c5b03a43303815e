#pragma once

#include <string>

namespace loa {

// The title and the text of the window that Help, "Rules and keys" opens: the rules of
// the game, every key of the program, the levels and the views.
inline constexpr const char* kRulesAndKeysTitle = "Rules and keys";
std::string RulesAndKeysText();

}  // namespace loa
