#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loa::cli {

// The words of a command line given as one text, as a program is started with them:
// words are separated by spaces or tabs, and a part in single or double quotes belongs
// to its word as it stands, spaces included. Nothing else is special: no variables, no
// wildcards, no backslashes, so no text can become more than the words it shows.
// Nothing when a quote is left open or there is no word at all.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view text);

}  // namespace loa::cli
