#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/win32/menu_bar.h"
#include "platform/win32/progress_bar.h"
#include "platform/win32/scale.h"
#include "platform/win32/surface.h"

namespace platform {

// The windows of a dialog: a top-level window with the menu bar, a child window for
// the client area (whose corner is the origin of every click and drawing), and beneath
// it a row with the label and the progress bar, which keep the places that they are
// given at the start, whatever the size of the window, and let clicks through to the
// client area or to the dialog beneath them. The client area shows a backing
// surface; the parts that the program marks invalid wait for its paint handler, which
// runs at once when the dialog is visible, or else when it shows. The program's
// clicks, drawing and client sizes are in logical pixels, which the dialog maps to the
// device pixels of its window at the window's density.
struct Dialog::Impl {
  Impl(Dialog& owner, const DialogTemplate& dialogTemplate);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Runs OnOpen the first time; the dialog then has its initial size.
  void Initialise();
  // Initialises the dialog and shows it with its client area invalid, as a window that
  // appears is; the first paint has happened when it returns.
  void Show();
  // Handles messages until the dialog ends.
  void RunModalLoop();
  void End(int value);

  // The client area's rectangle in logical pixels.
  Rect LogicalClientRect() const;

  // Runs OnPaint for the invalidated part of the client area, which is valid afterwards.
  void Paint();
  void Invalidate(const Rect& rect, bool erase);
  void Validate();
  bool HasInvalid() const { return !invalid.IsEmpty(); }
  // Shows part of the surface, in device pixels, on the screen now.
  void ShowSurface(const Rect& rect) const;

  // The dialog's rectangle on the screen, menu bar included and frame not.
  Rect DialogRect() const;
  // Gives the dialog's rectangle that size in logical pixels, the frame around it kept.
  void ResizeDialog(int width, int height);
  // Gives the client area that size in logical pixels, the window around it following.
  void ResizeClient(int width, int height);
  // The least size of the window's frame that leaves the client area its least size.
  void LimitSize(MINMAXINFO& sizes) const;
  // Shows or hides the row; the window keeps its size, the client area takes or gives
  // up the row's strip.
  void ShowRow(bool shown);

  // A press of the left button, in client coordinates of the device: handled now, or held back
  // while background work runs and handled once the handler that started it has returned.
  void OnPress(Point point);
  // Runs what keeps the window's thread busy, holding the presses meanwhile; stop is
  // called when the dialog ends meanwhile.
  void WhileWorking(const std::function<void()>& run, const std::function<void()>& stop);

  Dialog& owner;
  HWND window = nullptr;
  HWND client = nullptr;
  HWND label = nullptr;
  HWND bar = nullptr;
  HFONT font = nullptr;
  std::unique_ptr<win32::MenuBar> menu;
  std::unique_ptr<win32::Surface> surface;
  std::unique_ptr<win32::Win32ProgressBar> progress;
  win32::Scale scale;
  int initialWidth = 0;  // of the client area, in logical pixels
  int initialHeight = 0;
  int minClientWidth = 0;  // the least size of the client area, in logical pixels
  int minClientHeight = 0;
  std::wstring labelText;
  Rect invalid;  // in logical pixels
  bool erase = false;
  int helpCommandId = 0;
  int rowHeight = 0;
  bool rowShown = true;
  bool created = false;
  bool initialised = false;
  bool painting = false;
  bool ended = false;
  int result = kDialogCancel;
  bool working = false;            // background work or frames run
  std::function<void()> stopWork;  // asks the background work to end early
  std::vector<Point> heldPresses;  // presses that came while it ran

  // The message handling of the two windows of the dialog.
  LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnClientMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateWindows(const DialogTemplate& dialogTemplate);
  void CreateRow();
  void FitRowToScale();
  void PlaceRow();
  void OnDpiChanged(int dpi, const RECT& suggested);
  void HandleHeldPresses();
  void SetInitialSize(int clientWidth, int clientHeight);
  void Layout();
  bool OnKey(WPARAM key);
  void OnClientPaint();
};

}  // namespace platform
