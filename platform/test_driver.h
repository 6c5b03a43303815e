#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/table_window.h"

// Drives a dialog from tests with the events that the window system would deliver:
// real mouse presses, keys, resizing and menu choices, and reads back what it shows.
namespace platform::testing {

// Initialises and shows the dialog as Run does, without waiting for it to end; the
// first paint has happened when it returns.
void Open(Dialog& dialog);
bool IsShown(Dialog& dialog);

// Runs the dialog modally; the action runs inside its event loop, once the dialog shows.
int RunModalWith(Dialog& dialog, std::function<void()> action);

enum class MouseButton { Left, Right };
// A press and release of the button at a point given in client coordinates, delivered
// to the part of the window under it.
void Click(Dialog& dialog, Point point, MouseButton button = MouseButton::Left);
void DoubleClick(Dialog& dialog, Point point);
// The left button pressed at one point, the pointer moved with it held to another, and
// released there.
void Drag(Dialog& dialog, Point from, Point to);
// The pointer moved to the point without a button held.
void MovePointer(Dialog& dialog, Point point);
// A click that reaches the dialog later, whatever the dialog is doing by then.
void PostClick(Dialog& dialog, Point point);
// Runs the action the next time the window system's events are processed, also while
// the dialog paints during background work.
void RunSoon(std::function<void()> action);

enum class Key { Enter, Escape, F1, Left, Right, Up, Down, Space, Home, End, Tab, F6 };
void PressKey(Dialog& dialog, Key key);
// A key combination in the portable text of key sequences, such as "Ctrl+Shift+Z",
// pressed where the keyboard focus is.
void PressKeys(Dialog& dialog, const std::string& keys);
// The title of the menu that is open now, empty when none is; and closing every open one.
std::string OpenMenu();
void CloseMenus();
// The close box of the window frame.
void PressCloseBox(Dialog& dialog);

void Resize(Dialog& dialog, int width, int height);
void Maximise(Dialog& dialog);
void Minimise(Dialog& dialog);
void Restore(Dialog& dialog);

// The client area as drawn, and as the screen shows it; and the whole window as the
// screen shows it, menu bar included. Each in device pixels.
Image DrawnClientArea(Dialog& dialog);
Image ShownClientArea(Dialog& dialog);
Image ShownWindow(Dialog& dialog);
// Writes the picture as a PNG file; false when it cannot.
bool SavePng(const Image& picture, const std::string& path);

struct MenuNode {
  std::string text;  // as shown, empty for a separator
  int commandId = 0;
  bool checked = false;
  std::vector<MenuNode> children;
};
std::vector<MenuNode> MenuBar(Dialog& dialog);
// Where the menu bar shows the title of a top-level menu, in window coordinates.
Rect MenuTitleRect(Dialog& dialog, const std::string& title);
// The shortcut shown beside the command's text, in portable text such as "Ctrl+N";
// empty when it has none.
std::string MenuItemShortcut(Dialog& dialog, int commandId);
// The letter that opens the top-level menu with Alt, in upper case; 0 when none does.
char MenuTitleMnemonic(Dialog& dialog, const std::string& title);
// Chooses the item of the command in the menu; false when there is none.
bool ChooseMenuItem(Dialog& dialog, int commandId);

std::string WindowTitle(Dialog& dialog);
std::string ProgressLabel(Dialog& dialog);
// Where each part of the dialog lies, in window coordinates.
Rect ClientAreaRect(Dialog& dialog);
Rect ProgressLabelRect(Dialog& dialog);
Rect ProgressBarRect(Dialog& dialog);
// What the progress bar widget itself shows.
int ShownProgressValue(Dialog& dialog);
bool HasIcon(Dialog& dialog);

// What a table window shows, and where, on the screen.
struct TableSeen {
  bool shown = false;
  bool active = false;  // it has the keyboard
  std::string title;
  std::vector<std::string> columnTitles;
  std::vector<TableRow> rows;
  std::optional<TableCell> highlighted;
  std::string footer;
  Rect frame;
  bool hasIcon = false;  // its title bar shows the program's icon
};
TableSeen ReadTable(TableWindow& window);
// A click on the cell, as the user makes it, through the window system.
void ClickCell(TableWindow& window, TableCell cell);
// A key pressed in the table, through the window system.
enum class TableKeyPress { Up, Down, Home, End, Enter };
void PressKeyInTable(TableWindow& window, TableKeyPress key);
// The screen's area for windows, as the window system gives it to the dialog's screen.
Rect AvailableScreenArea(Dialog& dialog);
// Moves the dialog's frame to the point of the screen.
void MoveDialog(Dialog& dialog, Point topLeft);
// The close box of the table window's frame.
void CloseTableWindow(TableWindow& window);

// The pixels of a bitmap, and of its double-size version (empty when it has none).
Image PixelsOf(const Bitmap& bitmap);
Image DoubleSizePixelsOf(const Bitmap& bitmap);

// What a modal box or dialog of the platform showed, read while it was open.
struct ModalSeen {
  bool shown = false;
  bool messageBox = false;
  std::string caption;
  std::string text;
  bool warningIcon = false;
  bool informationIcon = false;
  std::vector<std::string> buttons;  // the message box's button texts, without mnemonics
  bool fileDialog = false;
  bool nativeDialog = true;
  bool saveDialog = false;
  bool confirmsOverwrite = false;
  bool acceptsMissingFile = false;
  std::string defaultSuffix;
  std::vector<std::string> nameFilters;
  std::string selectedFilter;
  std::string proposedName;  // the name in the dialog's file name field
};

// Watches for the next modal box or dialog: once it shows, records it into seen and
// closes it, accepting it (OK, Yes, or the file name given) or else rejecting it.
// A file dialog is answered with the file name typed in, after the filter of the index
// is chosen in it when the index is not negative.
void AnswerNextModal(ModalSeen& seen, bool accept, const std::string& fileName = {},
                     int filter = -1);

// What a choice dialog showed, read while it was open.
struct ChoiceSeen {
  bool shown = false;
  std::string caption;
  std::string text;
  std::vector<std::string> choices;
  int marked = -1;  // the choice marked when it opened
};

// Watches for the next choice dialog: once it shows, records it, then clicks the choice
// of the index and OK, or Cancel when the index is negative.
void AnswerNextChoice(ChoiceSeen& seen, int choice);

// Lets the window system deliver what is pending.
void ProcessEvents();

}  // namespace platform::testing
