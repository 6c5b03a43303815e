#include "record/sgf_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loa::sgf_syntax {
namespace {

// The names of the nodes' properties, one string per node of the first game tree.
std::vector<std::string> Names(const MainLines& line) {
  std::vector<std::string> names;
  for (const Node& node : line.trees.front()) {
    std::string text;
    for (const Property& property : node) text += property.name;
    names.push_back(text);
  }
  return names;
}

TEST(SgfSyntaxTest, TheMainLineTakesTheFirstVariationAtEveryBranch) {
  const MainLines line =
      ReadMainLines("(;A[1];B[1](;C[1](;D[1])(;E[1]))(;F[1]))(;G[1](;H[1])(;I[1]))");
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(Names(line), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Every game tree of the collection has a main line of its own.
  ASSERT_EQ(line.trees.size(), 2u);
  ASSERT_EQ(line.trees[1].size(), 2u);
  EXPECT_EQ(line.trees[1][1][0].name, "H");
}

TEST(SgfSyntaxTest, ValuesResolveTheirEscapesAndMayBeSeveral) {
  const MainLines line = ReadMainLines(
      " (\n; C [a \\] b \\\\ c\\d] N[soft\\\nbreak\\\r\nhere] AB[a1] [b2]\r\n;W[] )\n");
  ASSERT_TRUE(line.ok) << line.error;
  ASSERT_EQ(line.trees.front().size(), 2u);
  const Node& root = line.trees.front()[0];
  ASSERT_EQ(root.size(), 3u);
  EXPECT_EQ(root[0].values, std::vector<std::string>{"a ] b \\ cd"});
  EXPECT_EQ(root[1].values, std::vector<std::string>{"softbreakhere"});
  EXPECT_EQ(root[2].values, (std::vector<std::string>{"a1", "b2"}));
  EXPECT_EQ(line.trees.front()[1][0].values, std::vector<std::string>{""});
  EXPECT_EQ(*FindValue(root, "AB"), "a1");
  EXPECT_EQ(FindValue(root, "AW"), nullptr);
}

TEST(SgfSyntaxTest, LowerCaseLettersOfIdentifiersAreDropped) {
  const MainLines line = ReadMainLines("(;AddBlack[a1]GaMe[9])");
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(Names(line), std::vector<std::string>{"ABGM"});
}

TEST(SgfSyntaxTest, DeeplyNestedVariationsAreReadWithoutRecursion) {
  constexpr int kDepth = 200000;
  std::string text = "(;A[1]";
  for (int i = 0; i < kDepth; ++i) text += "(;B[1]";
  text += std::string(kDepth, ')') + ")";
  const MainLines line = ReadMainLines(text);
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(line.trees.front().size(), static_cast<std::size_t>(kDepth) + 1);
}

struct BadCase {
  std::string text;
  int line;
  std::string error;
};

TEST(SgfSyntaxTest, TextThatIsNotSgfIsRefusedWithItsLine) {
  const std::vector<BadCase> cases = {
      {"", 1, "no game tree begins here"},
      {"\n\n  x(;A[1])", 3, "no game tree begins here"},
      {";A[1]", 1, "no game tree begins here"},
      {"(;A[1]\n;B[2", 2, "a property value is not terminated by ']'"},
      {"(;A[1\\]", 1, "a property value is not terminated by ']'"},
      {"(;A[1]\n\n", 3, "a game tree is not closed"},
      {"(;A[1]))", 1, "')' closes no game tree"},
      {"()", 1, "a game tree holds no node"},
      {"((;A[1]))", 1, "a game tree must begin with a node"},
      {"(;A[1])\nrest", 2, "unexpected character 'r'"},
      {"(;A[1]:)", 1, "unexpected character ':'"},
      {"(;A\n)", 2, "the property A has no value"},
      {"(;A[1](;B[1]);C[1])", 1, "a node follows the variations of its tree"},
  };
  for (const BadCase& c : cases) {
    const MainLines line = ReadMainLines(c.text);
    EXPECT_FALSE(line.ok) << c.text;
    EXPECT_TRUE(line.trees.empty()) << c.text;
    EXPECT_EQ(line.errorLine, c.line) << c.text;
    EXPECT_EQ(line.error, c.error) << c.text;
  }
}

// The text repeated between the two ends.
std::string Repeated(std::string_view before, std::string_view text, std::size_t times,
                     std::string_view after) {
  std::string repeated(before);
  repeated.reserve(before.size() + text.size() * times + after.size());
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated.append(after);
}

// Enough empty properties that storing them would take more than the reader allows,
// though their text is a small part of the largest file.
constexpr std::size_t kTooManyValues = kMaxStoredBytes / sizeof(std::string) + 1;
constexpr std::size_t kTooManyProperties =
    kMaxStoredBytes / (sizeof(Property) + sizeof(std::string));

TEST(SgfSyntaxLimitTest, AMainLineOfTheMostNodesIsReadAndOneMoreIsRefused) {
  const MainLines longest = ReadMainLines(Repeated("(", ";", kMaxNodes, ")"));
  ASSERT_TRUE(longest.ok) << longest.error;
  EXPECT_EQ(longest.trees.front().size(), kMaxNodes);
  const MainLines tooLong = ReadMainLines(Repeated("(", ";", kMaxNodes + 1, ")"));
  EXPECT_FALSE(tooLong.ok);
  EXPECT_TRUE(tooLong.tooLarge);
  EXPECT_EQ(tooLong.error, "the main line holds more than " + std::to_string(kMaxNodes) + " nodes");
  EXPECT_TRUE(tooLong.trees.empty());
}

TEST(SgfSyntaxLimitTest, PropertiesThatWouldFillTheMemoryAreRefused) {
  for (const std::string& text :
       {Repeated("(;", "C[]", kTooManyProperties, ")"), Repeated("(;C", "[]", kTooManyValues, ")"),
        Repeated("(", ";C[][][]", kMaxNodes - 1, ")")}) {
    const MainLines line = ReadMainLines(text);
    EXPECT_FALSE(line.ok) << text.substr(0, 10);
    EXPECT_TRUE(line.tooLarge) << line.error;
    EXPECT_EQ(line.error, "the properties of the main line take more than " +
                              std::to_string(kMaxStoredBytes >> 20) + " MB");
  }
  // Variations other than the main line are read for their syntax only, and stored nowhere.
  const MainLines aside =
      ReadMainLines(Repeated("(;GM[9](;B[])(;", "C[]", kTooManyProperties, "))"));
  EXPECT_TRUE(aside.ok) << aside.error;
}

}  // namespace
}  // namespace loa::sgf_syntax
