#include "ui/menu_resource.h"

#include "ui/resource_ids.h"

namespace loa {

namespace {

using platform::Command;
using platform::Separator;
using platform::Submenu;

constexpr platform::MenuEntry kNewGame[] = {
    Command(kLayoutNormal, ID_NEW_GAME_NORMAL, platform::Ctrl('N')),
    Command(kLayoutBorder, ID_NEW_GAME_BORDER),
    Command(kLayoutInterlaced, ID_NEW_GAME_INTERLACED),
    Command(kLayoutCorner, ID_NEW_GAME_CORNER),
    Command(kLayoutWhyNot, ID_NEW_GAME_WHY_NOT),
    Command(kLayoutFastNormal, ID_NEW_GAME_FAST_NORMAL),
};

constexpr platform::MenuEntry kFile[] = {
    Submenu("New Game", kNewGame),
    Separator(),
    Command("Load Game", ID_LOAD_GAME, platform::Ctrl('O')),
    Command("Save Game", ID_SAVE_GAME, platform::Ctrl('S')),
    Separator(),
    Command("Exit", ID_EXIT, platform::Ctrl('Q')),
};

constexpr platform::MenuEntry kWhite[] = {
    Command("Human", ID_WHITE_HUMAN, true),
    Command("Computer", ID_WHITE_COMPUTER),
};

constexpr platform::MenuEntry kBlack[] = {
    Command("Human", ID_BLACK_HUMAN),
    Command("Computer", ID_BLACK_COMPUTER, true),
};

constexpr platform::MenuEntry kPlayers[] = {
    Submenu("White", kWhite),
    Submenu("Black", kBlack),
};

constexpr platform::MenuEntry kLevel[] = {
    Command("1 Easy", ID_LEVEL_1), Command("2 ", ID_LEVEL_2), Command("3", ID_LEVEL_3, true),
    Command("4", ID_LEVEL_4),      Command("5", ID_LEVEL_5),  Command("6 Hard", ID_LEVEL_6),
};

constexpr platform::MenuEntry kGameStyle[] = {
    Command(kStyleKamikaze, ID_STYLE_KAMIKAZE),
    Command(kStyleCalculator, ID_STYLE_CALCULATOR),
    Command(kStyleNormal, ID_STYLE_NORMAL, true),
    Command(kStyleAggressor, ID_STYLE_AGGRESSOR),
};

constexpr platform::MenuEntry kOptions[] = {
    Command("Take back", ID_TAKE_BACK, platform::Standard(platform::StandardKey::Undo)),
    Command("Replay", ID_REPLAY, platform::Standard(platform::StandardKey::Redo)),
    Separator(),
    Command("Rotate Board 90\u00b0", ID_ROTATE_BOARD, platform::Ctrl('R')),
    Command("Show mov", ID_SHOW_MOV, true),
    Submenu("game style", kGameStyle),
};

constexpr platform::MenuEntry kHelp[] = {
    Command("Help", ID_HELP),
    Separator(),
    Command("About", ID_APP_ABOUT),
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
