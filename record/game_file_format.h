#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.h"

// The text of a game file, apart from any file: a header, then per position a move
// line and eight board lines (one per board column, top square first) and an empty
// line, then a trailer.
namespace loa::game_file_format {

inline constexpr std::string_view kHeader = "// LOA by Quillmore";
inline constexpr std::string_view kTrailer = "// End";

// The text of positions given by their layouts, numbered from 1.
std::string FormatGame(std::span<const Layout> layouts);

enum class ReadProblem {
  None,
  BadRowCharacter,   // a board row holds something other than '0', '1', '2' after its first
  TooManyPieces,     // eight rows hold more than 16 pieces of one colour
  TooManyPositions,  // more than file_io::kMaxPositions, which no file within the cap holds
};

struct ParsedGame {
  ReadProblem problem = ReadProblem::None;
  int problemAt = 0;  // from 1: the board row of a bad character, the position with too many pieces
  std::vector<Layout> layouts;
};

// Every complete position of the text, in order. Only board rows count: tokens of
// exactly eight characters whose first is '0', '1' or '2'; every eight rows make a
// position, whatever lies between them, and a trailing group of fewer is dropped.
// On a problem the layouts are left empty.
// A text of more positions than any file within the size cap holds is refused.
ParsedGame ParseGame(std::string_view text);

}  // namespace loa::game_file_format
