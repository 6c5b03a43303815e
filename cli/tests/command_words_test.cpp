#include "cli/command_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace loa::cli {
namespace {

using Words = std::optional<std::vector<std::string>>;

TEST(CommandWords, SplitsAtSpacesAndKeepsQuotedPartsWhole) {
  const std::vector<std::pair<std::string, Words>> cases = {
      {"loa-cli engine --level 1", Words({"loa-cli", "engine", "--level", "1"})},
      {"  a\t b  ", Words({"a", "b"})},
      {"'/my games/loa-cli' engine", Words({"/my games/loa-cli", "engine"})},
      {"a\"b c\"d 'e'", Words({"ab cd", "e"})},
      {"x '' y", Words({"x", "", "y"})},
      {"echo $HOME;rm *|x `id` \\ ", Words({"echo", "$HOME;rm", "*|x", "`id`", "\\"})},
      {"it's", std::nullopt},
      {"\"open", std::nullopt},
      {"", std::nullopt},
      {" \t ", std::nullopt},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(SplitCommandWords(text), words) << text;
}

}  // namespace
}  // namespace loa::cli
