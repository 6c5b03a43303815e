#include "record/sgf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/legal_moves.h"
#include "engine/playable.h"
#include "record/file_io.h"
#include "record/notation.h"
#include "record/published_setups.h"
#include "record/sgf_syntax.h"
#include "record/text_words.h"

namespace loa::sgf {

namespace {

using sgf_syntax::Node;
using sgf_syntax::Property;
using text_words::SameIgnoringCase;
using text_words::Trimmed;

constexpr std::string_view kApplication = "Lines Of Action";
constexpr std::string_view kRoot = "(;FF[4]GM[9]SZ[8]AP[Lines Of Action:1.0]";
constexpr Layout kEmptyBoard =
    MakeLayout("0000000000000000000000000000000000000000000000000000000000000000");

char ColourLetter(int player) {
  return player == kWhite ? 'W' : 'B';
}

std::string ColourName(int player) {
  return player == kWhite ? "white" : "black";
}

char PieceCharacter(int player) {
  return static_cast<char>('0' + player);
}

// The piece on a cell of the layout: 0 for anything that is not a piece.
int PieceAt(const Layout& layout, int cell) {
  const int value = layout[cell] - '0';
  return value == kWhite || value == kBlack ? value : 0;
}

std::string Shown(const Property& property, const std::string& value) {
  return property.name + "[" + value + "]";
}

bool IsSetup(const Property& property) {
  return property.name == "AB" || property.name == "AW" || property.name == "AE" ||
         property.name == "PL";
}

bool IsMove(const Property& property) {
  return property.name == "W" || property.name == "B";
}

// The piece character that a setup property puts on its squares, '0' for AE.
char SetupPiece(const Property& property) {
  if (property.name == "AB") return PieceCharacter(kBlack);
  if (property.name == "AW") return PieceCharacter(kWhite);
  return '0';
}

// V is a real number, positive where black stands better; the program keeps white's
// value in hundredths.
std::optional<int> WhiteValueOf(std::string_view text) {
  if (text.empty() || text.size() > 24) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value) || std::fabs(value) > 1e6)
    return std::nullopt;
  return static_cast<int>(std::lround(-value * 100));
}

std::string ValueText(int whiteValue) {
  const int black = -whiteValue;
  const int whole = std::abs(black) / 100;
  const int hundredths = std::abs(black) % 100;
  std::string text = black < 0 ? "-" : "";
  text += std::to_string(whole) + '.';
  text += static_cast<char>('0' + hundredths / 10);
  text += static_cast<char>('0' + hundredths % 10);
  return text;
}

// A text value with the characters that would end it escaped.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == ']' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string NoteText(const GameRecord& game, std::size_t position) {
  if (position >= game.notes.size()) return {};
  const PositionNote& note = game.notes[position];
  std::string text;
  if (note.whiteValue) text += "V[" + ValueText(*note.whiteValue) + "]";
  if (!note.comment.empty()) text += "C[" + Escaped(note.comment) + "]";
  return text;
}

std::string ValueOr(const Node& node, std::string_view name) {
  const std::string* value = sgf_syntax::FindValue(node, name);
  return value ? *value : std::string();
}

// The game information of a root, as far as the record keeps it.
GameInfo InfoOf(const Node& root) {
  return GameInfo{ValueOr(root, "PB"), ValueOr(root, "PW"), ValueOr(root, "RE"),
                  ValueOr(root, "DT"), ValueOr(root, "EV"), std::nullopt};
}

std::size_t CountOf(const Node& node, std::string_view name) {
  std::size_t count = 0;
  for (const Property& property : node) {
    if (property.name == name) count += property.values.size();
  }
  return count;
}

// Without SU the convention's start is the standard one, which the root's setup changes.
// The program wrote no SU before it named its setups, and gave the whole first position
// on an empty board instead; those files name it in AP. A root that clears nothing and
// places a whole set of each colour describes its whole board too, whatever wrote it.
bool GivesTheWholeBoard(const Node& root) {
  constexpr std::size_t kWholeSet = 12;
  if (CountOf(root, "AE") > 0) return false;
  const std::string application = ValueOr(root, "AP");
  if (SameIgnoringCase(Trimmed(application.substr(0, application.find(':'))), kApplication))
    return true;
  return CountOf(root, "AB") >= kWholeSet && CountOf(root, "AW") >= kWholeSet;
}

// Follows the main line of each game tree node by node, keeping the board it has reached.
class GameReader {
 public:
  Game Read(const std::vector<std::vector<Node>>& trees) {
    for (std::size_t tree = 0; tree < trees.size(); ++tree) {
      StartTree(trees[tree], tree);
      const std::vector<Node>& nodes = trees[tree];
      for (std::size_t i = 0; i < nodes.size() && !resigned_; ++i) {
        if (!ReadNode(nodes[i], static_cast<int>(i) + 1)) return std::move(game_);
      }
    }
    FindSidesToMove();
    return std::move(game_);
  }

 private:
  void StartTree(const std::vector<Node>& nodes, std::size_t tree) {
    board_ = kEmptyBoard;
    resigned_ = false;
    tree_ = tree;
    const Node& root = nodes.front();
    game_.record.games.push_back(
        GameBegin{game_.record.positions.size(), ValueOr(root, "GN"), InfoOf(root)});
  }

  bool Fail(Problem problem, int number, const std::string& what) {
    const std::string game = tree_ > 0 ? "game " + std::to_string(tree_ + 1) + ", " : "";
    game_ = Game{};
    game_.problem = problem;
    game_.message = game + "node " + std::to_string(number) + ": " + what;
    return false;
  }

  // The side to move at each position: the one its setup names, else the colour of the
  // move made from it, else the other colour after a move; at a tree's root, black, the
  // first player of the published convention; after a setup that names none, the turn
  // passed on, as the history passes it at every step.
  void FindSidesToMove() {
    GameRecord& record = game_.record;
    std::vector<GameBegin>::const_iterator game = record.games.begin();
    for (std::size_t i = 0; i < record.positions.size(); ++i) {
      const bool root = game != record.games.end() && game->position == i;
      if (root) ++game;
      Colour side =
          root || record.sidesToMove.empty() ? Colour::Black : Opponent(record.sidesToMove.back());
      if (i > 0 && record.moves[i - 1]) side = Opponent(record.moves[i - 1]->mover);
      if (i < record.moves.size() && record.moves[i]) side = record.moves[i]->mover;
      if (named_[i]) side = *named_[i];
      record.sidesToMove.push_back(side);
    }
    if (!record.sidesToMove.empty()) record.firstSideToMove = record.sidesToMove.front();
  }

  bool AddPosition(const std::optional<Move>& move, int number) {
    if (game_.record.positions.size() == file_io::kMaxPositions) {
      return Fail(Problem::TooLarge, number,
                  "more than " + std::to_string(file_io::kMaxPositions) + " positions");
    }
    if (!game_.record.positions.empty()) game_.record.moves.push_back(move);
    game_.record.positions.push_back(board_);
    named_.push_back(move ? std::nullopt : side_);
    return true;
  }

  bool ReadNode(const Node& node, int number) {
    const bool root = number == 1;
    if (root && !ReadRootProperties(node)) return false;
    const std::size_t before = game_.record.positions.size();
    if (root || std::any_of(node.begin(), node.end(), IsSetup)) {
      if (!ReadSetup(node, number) || !AddPosition(std::nullopt, number)) return false;
    }
    if (!ReadMove(node, number)) return false;
    if (game_.record.positions.size() > before) ReadNote(node, game_.record.positions.size() - 1);
    return true;
  }

  // The value and the comment of a node belong to the last position it adds. A value
  // that is no number is left out, as a property of another kind would be.
  void ReadNote(const Node& node, std::size_t position) {
    PositionNote note;
    if (const std::string* value = sgf_syntax::FindValue(node, "V"))
      note.whiteValue = WhiteValueOf(Trimmed(*value));
    if (const std::string* comment = sgf_syntax::FindValue(node, "C")) note.comment = *comment;
    if (note == PositionNote{}) return;
    game_.record.notes.resize(position + 1);
    game_.record.notes[position] = std::move(note);
  }

  bool ReadRootProperties(const Node& root) {
    const std::string* game = sgf_syntax::FindValue(root, "GM");
    if (game && Trimmed(*game) != "9") {
      Fail(Problem::WrongGame, 1, "GM[" + *game + "] is not Lines of Action, GM[9]");
      game_.otherGame = *game;
      return false;
    }
    const std::string* size = sgf_syntax::FindValue(root, "SZ");
    if (size && Trimmed(*size) != "8" && Trimmed(*size) != "8:8") {
      return Fail(Problem::WrongSize, 1, "SZ[" + *size + "] is not the board of 8 by 8, SZ[8]");
    }
    const std::string* setup = sgf_syntax::FindValue(root, "SU");
    if (setup) return ReadSetupName(*setup);
    board_ = GivesTheWholeBoard(root) ? kEmptyBoard : published::kStandard;
    return true;
  }

  bool ReadSetupName(const std::string& value) {
    const std::string_view name = Trimmed(value);
    if (SameIgnoringCase(name, "Standard")) {
      board_ = published::kStandard;
    } else if (SameIgnoringCase(name, "Scrambled-eggs")) {
      board_ = published::kScrambledEggs;
    } else if (SameIgnoringCase(name, "Parachute") || SameIgnoringCase(name, "Gemma")) {
      return Fail(
          Problem::OtherRules, 1,
          "SU[" + value + "] is a variant of Lines of Action that this program does not play");
    } else if (!SameIgnoringCase(name, "Custom")) {
      return Fail(Problem::BadSetup, 1,
                  "SU[" + value + "] is not a known setup: Standard, Scrambled-eggs or Custom");
    }
    return true;
  }

  bool ReadSetup(const Node& node, int number) {
    std::array<bool, 64> setUp{};
    side_.reset();
    for (const Property& property : node) {
      if (property.name == "PL") {
        if (!ReadSideToMove(property, number)) return false;
      } else if (IsSetup(property) && !ReadSquares(property, number, setUp)) {
        return false;
      }
    }
    return FitsPieceLists(number);
  }

  bool FitsPieceLists(int number) {
    if (loa::FitsPieceLists(board_)) return true;
    const PositionProblem problem = PiecesProblem(board_);
    const int player = problem == PositionProblem::TooManyWhite ? kWhite : kBlack;
    return Fail(
        Problem::BadSetup, number,
        "more than " + std::to_string(kSlotsPerColour) + " " + ColourName(player) + " pieces");
  }

  bool ReadSideToMove(const Property& property, int number) {
    const std::string_view colour = Trimmed(property.values.front());
    if (!SameIgnoringCase(colour, "W") && !SameIgnoringCase(colour, "B")) {
      return Fail(Problem::BadSetup, number,
                  Shown(property, property.values.front()) + " names no colour, W or B");
    }
    side_ = SameIgnoringCase(colour, "W") ? Colour::White : Colour::Black;
    return true;
  }

  bool ReadSquares(const Property& property, int number, std::array<bool, 64>& setUp) {
    for (const std::string& value : property.values) {
      const std::optional<Square> square = notation::ReadSquare(Trimmed(value));
      if (!square) {
        return Fail(Problem::BadSetup, number, "cannot read the square " + Shown(property, value));
      }
      const int cell = CellIndex(square->x, square->y);
      if (setUp[cell]) {
        return Fail(Problem::BadSetup, number,
                    "the square " + notation::SquareText(*square) + " is set up twice");
      }
      setUp[cell] = true;
      board_[cell] = SetupPiece(property);
    }
    return true;
  }

  bool ReadMove(const Node& node, int number) {
    const auto first = std::find_if(node.begin(), node.end(), IsMove);
    if (first == node.end()) return true;
    if (first->values.size() > 1 || std::find_if(first + 1, node.end(), IsMove) != node.end()) {
      return Fail(Problem::BadMove, number, "more than one move in one node");
    }
    const std::string& value = first->values.front();
    if (SameIgnoringCase(Trimmed(value), "resign")) {
      resigned_ = true;
      game_.record.games.back().info.resigned = first->name == "W" ? Colour::White : Colour::Black;
      return true;
    }
    const std::optional<notation::WrittenMove> move = notation::ReadMove(Trimmed(value));
    if (!move) {
      return Fail(Problem::BadMove, number, "cannot read the move " + Shown(*first, value));
    }
    const Colour colour = first->name == "W" ? Colour::White : Colour::Black;
    return ApplyMove(colour, *move, Shown(*first, value), number);
  }

  bool ApplyMove(Colour colour, const notation::WrittenMove& written, const std::string& shown,
                 int number) {
    Position position{};
    SetupPosition(position, board_);
    const notation::CheckedMove checked = notation::CheckMove(position, colour, written);
    if (checked.check == notation::MoveCheck::NoPieceOfPlayer) {
      return Fail(Problem::IllegalMove, number,
                  shown + ": no " + ColourName(PlayerNumber(colour)) + " piece stands on " +
                      notation::SquareText(written.from));
    }
    if (!checked.move) {
      return Fail(Problem::IllegalMove, number,
                  shown + " is not a legal move for " + ColourName(PlayerNumber(colour)));
    }
    Play(position, *checked.move, kCellsOnly);
    board_ = LayoutOf(position);
    return AddPosition(checked.move, number);
  }

  Game game_;
  Layout board_ = kEmptyBoard;
  std::size_t tree_ = 0;
  std::optional<Colour> side_;                // the one that the last setup named
  std::vector<std::optional<Colour>> named_;  // per position, the side its setup named
  bool resigned_ = false;                     // a resignation ends the tree's main line
};

void AppendSquares(std::string& text, std::string_view name, const std::vector<Square>& squares) {
  if (squares.empty()) return;
  text += name;
  for (const Square square : squares) {
    text += '[';
    text += notation::SquareText(square);
    text += ']';
  }
}

// The setup properties that turn the one board into the other, the squares listed from
// the top row down and from the left.
std::string SetupText(const Layout& before, const Layout& after) {
  std::vector<Square> cleared, black, white;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int cell = CellIndex(x, y);
      const int piece = PieceAt(after, cell);
      if (piece == PieceAt(before, cell)) continue;
      const Square square{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
      (piece == kBlack ? black : piece == kWhite ? white : cleared).push_back(square);
    }
  }
  std::string text;
  AppendSquares(text, "AE", cleared);
  AppendSquares(text, "AB", black);
  AppendSquares(text, "AW", white);
  return text;
}

std::string SideText(Colour sideToMove) {
  return std::string("PL[") + ColourLetter(PlayerNumber(sideToMove)) + "]";
}

std::string MoveNodeText(const Move& move) {
  return std::string(1, ColourLetter(PlayerNumber(move.mover))) + "[" +
         notation::MoveText(move, ':') + "]";
}

// The side to move at each position: where a move is made from it, that move's colour;
// after a move, the other colour; at a position set up, the side the record knows, else
// the turn passed on from the position before, as the history passes it at every step,
// from the game's first side to move.
std::vector<Colour> SidesToMove(const GameRecord& game) {
  std::vector<Colour> sides;
  Colour side = game.firstSideToMove;
  for (std::size_t i = 0; i < game.positions.size(); ++i) {
    const bool known = i < game.sidesToMove.size();
    if (i > 0) {
      side = game.moves[i - 1] ? Opponent(game.moves[i - 1]->mover)
             : known           ? game.sidesToMove[i]
                               : Opponent(side);
    }
    if (i < game.moves.size() && game.moves[i]) side = game.moves[i]->mover;
    sides.push_back(side);
  }
  return sides;
}

std::string TextProperty(std::string_view name, const std::string& value) {
  return value.empty() ? std::string() : std::string(name) + "[" + Escaped(value) + "]";
}

std::string InfoText(const GameInfo& info) {
  return TextProperty("PB", info.black) + TextProperty("PW", info.white) +
         TextProperty("RE", info.result) + TextProperty("DT", info.date) +
         TextProperty("EV", info.event);
}

// A start that the convention names is written by its name, so that no reader needs to
// know the squares; any other is set up on the empty board of SU[Custom], since a root
// without SU would stand for the standard start.
std::string RootSetupText(const Layout& start) {
  if (start == published::kStandard) return "SU[Standard]";
  if (start == published::kScrambledEggs) return "SU[Scrambled-eggs]";
  return "SU[Custom]" + SetupText(kEmptyBoard, start);
}

// The game tree of one game: its first position as the root's setup, its name and game
// information, if it has them, and a resignation after its last position.
std::string TreeText(const GameRecord& game, const std::vector<Colour>& sides,
                     const GameBegin& begin, std::size_t end) {
  const std::vector<Layout>& positions = game.positions;
  const std::size_t first = begin.position;
  std::string text(kRoot);
  text += TextProperty("GN", begin.title) + InfoText(begin.info);
  text += RootSetupText(positions[first]) + SideText(sides[first]) + NoteText(game, first);
  for (std::size_t i = first + 1; i < end; ++i) {
    const std::optional<Move>& move = game.moves[i - 1];
    text += "\n;";
    text +=
        move ? MoveNodeText(*move) : SetupText(positions[i - 1], positions[i]) + SideText(sides[i]);
    text += NoteText(game, i);
  }
  if (begin.info.resigned)
    text += std::string("\n;") + ColourLetter(PlayerNumber(*begin.info.resigned)) + "[resign]";
  return text + ")\n";
}

}  // namespace

Game ReadSgf(std::string_view text) {
  const sgf_syntax::MainLines lines =
      sgf_syntax::ReadMainLines(text_words::WithoutByteOrderMark(text));
  if (!lines.ok) {
    Game game;
    game.problem = lines.tooLarge ? Problem::TooLarge : Problem::Syntax;
    game.message = "line " + std::to_string(lines.errorLine) + ": " + lines.error;
    return game;
  }
  return GameReader().Read(lines.trees);
}

std::string FormatSgf(const GameRecord& game) {
  const std::vector<Colour> sides = SidesToMove(game);
  const std::vector<GameBegin> games = GamesOf(game);
  std::string text;
  for (std::size_t g = 0; g < games.size(); ++g) {
    text += TreeText(game, sides, games[g], GameEnd(game, games, g));
  }
  return text;
}

}  // namespace loa::sgf
