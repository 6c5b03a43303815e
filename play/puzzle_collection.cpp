#include "play/puzzle_collection.h"

#include <optional>
#include <string_view>
#include <utility>

#include "play/installed_puzzles.h"

namespace loa {

namespace {

PuzzleCollection CollectionOf(GameFileContents contents) {
  PuzzleCollection collection{false, std::move(contents), {}};
  if (collection.contents.ok()) collection.puzzles = PuzzlesOf(collection.contents.game);
  return collection;
}

}  // namespace

PuzzleCollection LoadInstalledPuzzles() {
  const std::optional<std::string_view> text = InstalledPuzzleText();
  if (!text) return PuzzleCollection{true, {}, {}};
  return CollectionOf(ReadGameText(*text, GameFormat::Sgf));
}

PuzzleCollection LoadPuzzleFile(const std::string& path) {
  return CollectionOf(ReadGameFile(path));
}

}  // namespace loa
