#pragma once

// The identifiers of the program's resources and menu commands.
namespace loa {

inline constexpr int IDR_MAINFRAME = 128;  // the window's icon
inline constexpr int IDB_BITMAP_DAMIER = 131;
inline constexpr int IDB_BITMAP_JETONSB = 133;
inline constexpr int IDB_BITMAP_JETONSW = 134;

inline constexpr int ID_NEW_GAME_NORMAL = 32776;
inline constexpr int ID_NEW_GAME_BORDER = 32787;
inline constexpr int ID_NEW_GAME_INTERLACED = 32788;
inline constexpr int ID_NEW_GAME_CORNER = 32789;
inline constexpr int ID_NEW_GAME_WHY_NOT = 32796;
inline constexpr int ID_NEW_GAME_FAST_NORMAL = 32800;
inline constexpr int ID_LOAD_GAME = 32804;
inline constexpr int ID_SAVE_GAME = 32805;
inline constexpr int ID_EXIT = 32772;

inline constexpr int ID_WHITE_HUMAN = 32774;
inline constexpr int ID_WHITE_COMPUTER = 32777;
inline constexpr int ID_BLACK_HUMAN = 32778;
inline constexpr int ID_BLACK_COMPUTER = 32779;

inline constexpr int ID_LEVEL_1 = 32781;
inline constexpr int ID_LEVEL_2 = 32782;
inline constexpr int ID_LEVEL_3 = 32783;
inline constexpr int ID_LEVEL_4 = 32784;
inline constexpr int ID_LEVEL_5 = 32799;
inline constexpr int ID_LEVEL_6 = 32806;

inline constexpr int ID_TAKE_BACK = 32785;
inline constexpr int ID_REPLAY = 32793;
inline constexpr int ID_ROTATE_BOARD = 32792;
inline constexpr int ID_SHOW_MOV = 32795;
inline constexpr int ID_STYLE_KAMIKAZE = 32807;
inline constexpr int ID_STYLE_CALCULATOR = 32801;
inline constexpr int ID_STYLE_NORMAL = 32802;
inline constexpr int ID_STYLE_AGGRESSOR = 32803;

inline constexpr int ID_HELP = 57670;
inline constexpr int ID_APP_ABOUT = 32790;

}  // namespace loa
