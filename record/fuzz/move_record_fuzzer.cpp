// libFuzzer target for the move record reader: every input is read as a move record. A
// refused record holds no position and says why; an accepted one holds a move between
// each two positions of a game, and written as a record, or as SGF, and read back it
// gives the same game.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "record/move_record_text.h"
#include "record/sgf.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "move record fuzzer: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace text = loa::move_record_text;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const text::ReadRecord read = text::ReadMoveRecord(input);
  const loa::GameRecord& game = read.game;
  if (!read.problem.empty()) {
    if (!game.positions.empty()) Fail("refused yet read");
    return 0;
  }
  if (game.positions.empty()) Fail("read without a start");
  if (game.moves.size() + 1 != game.positions.size()) Fail("moves and positions out of step");
  // Only a game's first position is reached by no move.
  const std::vector<loa::GameBegin> games = loa::GamesOf(game);
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const bool begins = std::any_of(games.begin(), games.end(),
                                    [i](const loa::GameBegin& g) { return g.position == i + 1; });
    if (!game.moves[i] && !begins) Fail("a position that no move reached");
    if (game.moves[i] && begins) Fail("a game reached by a move");
  }
  const std::string why = text::WhyNotAMoveRecord(game);
  if (!why.empty()) Fail("its own record refused: " + why);
  const std::string written = text::FormatMoveRecord(game);
  const text::ReadRecord again = text::ReadMoveRecord(written);
  if (!again.problem.empty()) Fail("its own record unreadable: " + again.problem);
  if (again.game.positions != game.positions || again.game.moves != game.moves) {
    Fail("its own record read back differently");
  }
  if (text::FormatMoveRecord(again.game) != written) Fail("written twice differently");
  const loa::sgf::Game sgf = loa::sgf::ReadSgf(loa::sgf::FormatSgf(game));
  if (sgf.problem != loa::sgf::Problem::None) Fail("its SGF refused: " + sgf.message);
  if (sgf.record.positions != game.positions || sgf.record.moves != game.moves ||
      sgf.record.firstSideToMove != game.firstSideToMove) {
    Fail("its SGF read back differently");
  }
  return 0;
}
