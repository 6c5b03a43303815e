/*
 * Builds the one long text of the rules and keys window out of fixed prose and the tables behind
 * the menu. The shortcuts come from a walk through GameMenu(), the Master levels from
 * kMasterLevels and the start layouts from kStartLayouts, so an entry added there appears in the
 * text without a change here. The prose constants quote menu titles, keys and numbers by hand and
 * have to be edited along with them. Nothing is kept between calls: the text is put together anew
 * each time.
 */
#include "ui/help_text.h"

#include <span>
#include <string_view>

#include "engine/start_layouts.h"
#include "platform/shortcut_text.h"
#include "ui/game_menu.h"

namespace loa {

namespace {

constexpr const char* kRules =
    "RULES OF LINES OF ACTION\n"
    "\n"
    "Two players, white and black, each with twelve pieces, play on a board of 8 by 8\n"
    "squares. White moves first; then the players take turns.\n"
    "\n"
    "A piece moves in a straight line, along its column, its row or either diagonal,\n"
    "exactly as many squares as there are pieces of both colours on that whole line.\n"
    "It may pass over pieces of its own colour but not over enemy pieces. It may not\n"
    "land on a piece of its own colour; landing on an enemy piece captures it.\n"
    "\n"
    "A colour whose pieces all form one group, each piece touching another through one\n"
    "of its eight neighbouring squares, has won; a single piece left is such a group.\n"
    "When a move joins the pieces of both colours at once, the colour that moved wins.\n"
    "\n"
    "Click one of your pieces to pick it up, then the square to move it to. With\n"
    "\"Show mov\" checked, the squares it can reach are marked.\n";

// Follows straight on from the last menu shortcut, in the same "key -- meaning" form, which is why
// it opens without a heading.
constexpr const char* kOtherKeys =
    "F1 -- Help\n"
    "Enter or Escape on the board of the classic view -- asks \"quit game ?\"\n"
    "Alt and a menu's marked letter -- opens that menu of the menu bar\n"
    "\n"
    "In the Moves window and the moves of the player's view:\n"
    "  Left, Up or Shift+Tab -- the move before\n"
    "  Right, Down or Tab -- the move after\n"
    "  Home, End -- the first move, the last move\n"
    "  Enter -- goes to the highlighted move\n"
    "\n"
    "\n"
    "On the board of the player's view:\n"
    "  Arrow keys -- move the square cursor\n"
    "  Space or Enter -- picks up the piece under the cursor, or puts it down there\n"
    "  Escape -- drops the piece picked up; with none, asks \"quit game ?\"\n"
    "In the player's view the keys go to the board, or to the moves once they are\n"
    "clicked; a click on the board or Escape gives them back to the board, and F6\n"
    "switches between the two. The moves that have the keys are framed.\n";

constexpr const char* kViews =
    "VIEWS\n"
    "\n"
    "The classic view, the default, is the board of 400 by 400 pixels with the Thinking\n"
    "bar beneath; "
    "Options, \"Move list\" and \"Analysis graph\" open the moves and the graph of the\n"
    "analysis in windows of their own. The graph shows white's value up its left side,\n"
    "the moves along the bottom, the move shown as a red line and each mistake as a\n"
    "square on the curve; the pointer over a move tells its value, a click goes to it.\n"
    "\n"
    "The player's view, Options, \"Player's view\", or lines-of-action --view player:\n"
    "a board that grows with the window, and beside it who plays, whose turn it is,\n"
    "what the computer thinks, the moves and the graph, with play by keyboard.\n"
    "There Options, \"Analyse position\" shows the Master's three best moves of the\n"
    "position shown, deepening until it is chosen again; a move or a new game stops it.\n";

// The path of menu titles down to the entry, and its key.
void AddMenuKeys(std::string& text, std::span<const platform::MenuEntry> entries,
                 const std::string& path) {
  for (const platform::MenuEntry& entry : entries) {
    const std::string place = path + std::string(entry.text);
    // The title becomes a prefix for the entries below it: "Level" passes down "Level, ", so an
    // entry "X" inside is listed as "Level, X". The recursion ends at entries that have no
    // submenu.
    if (entry.IsSubmenu()) AddMenuKeys(text, entry.submenu, place + ", ");
    const std::string key = platform::ShortcutText(entry.shortcut);
    // Entries whose shortcut has no text are left out, so the list holds only what a key can
    // reach.
    if (!key.empty()) text += key + " -- " + place + "\n";
  }
}

std::string Keys() {
  std::string text = "KEYS\n\n";
  // The empty path keeps the top menu titles free of a leading comma.
  AddMenuKeys(text, GameMenu(), "");
  return text + kOtherKeys;
}

std::string Levels() {
  std::string text =
      "LEVELS\n"
      "\n"
      "Level, 1 to 6: the computer searches deeper at each level, 1 Easy to 6 Hard.\n";
  for (const MasterMenuLevel& level : kMasterLevels) {
    text += "Level, \"" + std::string(level.menuText) +
            "\": a much stronger player, with its own search and evaluation.\n";
  }
  // The range 1 to 10 is typed out here, while the strength dialog counts from kMinStrength to
  // kFullStrength; a change to those constants needs one here too.
  text +=
      "Level, \"Master strength...\", 1 to 10: a ladder between level 6 and the Master;\n"
      "strength 1 plays about as well as level 6, strength 10 is the Master.\n"
      "Players: each colour is played by a person (Human) or by the computer.\n"
      "File, New Game: the start layouts";
  // The sentence is still open at this point: each name brings its own comma before it, and the
  // return adds the full stop, giving "the start layouts, A, B."
  for (const StartLayout& layout : kStartLayouts) text += ", " + std::string(layout.menuText);
  return text + ".\n";
}

}  // namespace

std::string RulesAndKeysText() {
  // Every part ends with its own newline, so the one added between two parts makes a single blank
  // line. The first operand must be a std::string, since two character pointers cannot be added.
  return std::string(kRules) + "\n" + Keys() + "\n" + Levels() + "\n" + kViews;
}

}  // namespace loa
