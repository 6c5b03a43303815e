#include "record/sgf_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loa::sgf_syntax {
namespace {

// The names of the nodes' properties, one string per node.
std::vector<std::string> Names(const MainLine& line) {
  std::vector<std::string> names;
  for (const Node& node : line.nodes) {
    std::string text;
    for (const Property& property : node) text += property.name;
    names.push_back(text);
  }
  return names;
}

TEST(SgfSyntaxTest, TheMainLineTakesTheFirstVariationAtEveryBranch) {
  const MainLine line = ReadMainLine("(;A[1];B[1](;C[1](;D[1])(;E[1]))(;F[1]))(;G[1])");
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(Names(line), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(SgfSyntaxTest, ValuesResolveTheirEscapesAndMayBeSeveral) {
  const MainLine line = ReadMainLine(
      " (\n; C [a \\] b \\\\ c\\d] N[soft\\\nbreak\\\r\nhere] AB[a1] [b2]\r\n;W[] )\n");
  ASSERT_TRUE(line.ok) << line.error;
  ASSERT_EQ(line.nodes.size(), 2u);
  const Node& root = line.nodes[0];
  ASSERT_EQ(root.size(), 3u);
  EXPECT_EQ(root[0].values, std::vector<std::string>{"a ] b \\ cd"});
  EXPECT_EQ(root[1].values, std::vector<std::string>{"softbreakhere"});
  EXPECT_EQ(root[2].values, (std::vector<std::string>{"a1", "b2"}));
  EXPECT_EQ(line.nodes[1][0].values, std::vector<std::string>{""});
  EXPECT_EQ(*FindValue(root, "AB"), "a1");
  EXPECT_EQ(FindValue(root, "AW"), nullptr);
}

TEST(SgfSyntaxTest, LowerCaseLettersOfIdentifiersAreDropped) {
  const MainLine line = ReadMainLine("(;AddBlack[a1]GaMe[9])");
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(Names(line), std::vector<std::string>{"ABGM"});
}

TEST(SgfSyntaxTest, DeeplyNestedVariationsAreReadWithoutRecursion) {
  constexpr int kDepth = 200000;
  std::string text = "(;A[1]";
  for (int i = 0; i < kDepth; ++i) text += "(;B[1]";
  text += std::string(kDepth, ')') + ")";
  const MainLine line = ReadMainLine(text);
  ASSERT_TRUE(line.ok) << line.error;
  EXPECT_EQ(line.nodes.size(), static_cast<std::size_t>(kDepth) + 1);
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
    const MainLine line = ReadMainLine(c.text);
    EXPECT_FALSE(line.ok) << c.text;
    EXPECT_TRUE(line.nodes.empty()) << c.text;
    EXPECT_EQ(line.errorLine, c.line) << c.text;
    EXPECT_EQ(line.error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace loa::sgf_syntax
