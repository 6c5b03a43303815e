#include "ui/game_menu.h"

#include <array>

#include "ai/play_styles.h"
#include "engine/start_layouts.h"
#include "ui/commands.h"
#include "ui/help_text.h"

namespace loa {

namespace {

using platform::Command;
using platform::Separator;
using platform::Submenu;

constexpr auto kNewGame = [] {
  std::array<platform::MenuEntry, kStartLayouts.size()> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i] = Command(kStartLayouts[i].menuText, commands::NewGame(i));
  }
  entries[0].shortcut = platform::Ctrl('N');
  return entries;
}();

constexpr auto kGameStyle = [] {
  std::array<platform::MenuEntry, kPlayStyles.size()> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i] = Command(kPlayStyles[i].name, commands::Style(i), &kPlayStyles[i] == &kNormalStyle);
  }
  return entries;
}();

constexpr platform::MenuEntry kFile[] = {
    Submenu("New Game", kNewGame),
    Separator(),
    Command("Load Game", commands::kLoadGame, platform::Ctrl('O')),
    Command("Save Game", commands::kSaveGame, platform::Ctrl('S')),
    Separator(),
    Command("Exit", commands::kExit, platform::Ctrl('Q')),
    Separator(),
    Command("Set up position", commands::kSetUpPosition),
    Command("Puzzles", commands::kPuzzles),
};

constexpr platform::MenuEntry kWhite[] = {
    Command("Human", commands::Player(Colour::White, true), true),
    Command("Computer", commands::Player(Colour::White, false)),
};

constexpr platform::MenuEntry kBlack[] = {
    Command("Human", commands::Player(Colour::Black, true)),
    Command("Computer", commands::Player(Colour::Black, false), true),
};

constexpr platform::MenuEntry kPlayers[] = {
    Submenu("White", kWhite),
    Submenu("Black", kBlack),
};

constexpr platform::MenuEntry kLevel[] = {
    Command("1 Easy", commands::Level(1)),
    Command("2 ", commands::Level(2)),
    Command("3", commands::Level(3), true),
    Command("4", commands::Level(4)),
    Command("5", commands::Level(5)),
    Command("6 Hard", commands::Level(6)),
    Separator(),
    Command(kMasterLevels[0].menuText, commands::MasterLevel(0)),
    Command(kMasterLevels[1].menuText, commands::MasterLevel(1)),
    Command("Master strength...", commands::kMasterStrength),
};

constexpr platform::MenuEntry kOptions[] = {
    Command("Take back", commands::kTakeBack, platform::Standard(platform::StandardKey::Undo)),
    Command("Replay", commands::kReplay, platform::Standard(platform::StandardKey::Redo)),
    Separator(),
    Command("Rotate Board 90\u00b0", commands::kRotateBoard, platform::Ctrl('R')),
    Command("Show mov", commands::kShowMoves, true),
    Submenu("game style", kGameStyle),
    Separator(),
    platform::CheckedCommand("Move list", commands::kMoveList, false, platform::Ctrl('M')),
    Command("Hint", commands::kHint, platform::Key('H')),
    Command("Analyse game", commands::kAnalyseGame, false),
    Command("Coordinates", commands::kCoordinates),
    Command("Analysis graph", commands::kAnalysisGraph),
    Command("Player's view", commands::kPlayerView),
    Command("Analyse position", commands::kAnalysePosition),
};

constexpr platform::MenuEntry kHelp[] = {
    Command("Help", commands::kHelp),
    Separator(),
    Command("About", commands::kAbout),
    Separator(),
    Command(kRulesAndKeysTitle, commands::kRulesAndKeys),
};

constexpr platform::MenuEntry kMenuBar[] = {
    Submenu("File", kFile),
    Submenu("Players", kPlayers),
    Submenu("Level", kLevel),
    Submenu("Options", kOptions),
    platform::RightAlignedSubmenu("Help", kHelp),
};

}  // namespace

std::span<const platform::MenuEntry> GameMenu() {
  return kMenuBar;
}

}  // namespace loa
