#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/images.h"
#include "platform/menu.h"
#include "platform/progress_bar.h"

namespace platform {

// What a dialog looks like when it opens: its title, the size of its client area (the
// drawing surface under the menu bar, whose top-left corner is the origin of every
// click and drawing), the menu bar, and a row beneath the client area with a label and
// a progress bar.
struct DialogTemplate {
  std::string title;
  int clientWidth = 0;
  int clientHeight = 0;
  std::span<const MenuEntry> menu;
  std::string progressLabel;
  int helpCommandId = 0;  // the command that the help key (F1) sends; 0 for none
};

// The keys that a dialog may answer itself, whatever the window system calls them.
enum class DialogKey { Left, Right, Up, Down, Space, Enter, Escape, Home, End, Tab, ShiftTab, F6 };

inline constexpr int kDialogOk = 1;      // Enter
inline constexpr int kDialogCancel = 0;  // Escape, the close box

// A resizable top-level dialog, run modally. Subclasses answer its messages by
// overriding the handlers; a handler that is not overridden leaves the message to the
// platform's own handling.
class Dialog {
 public:
  struct Impl;

  explicit Dialog(const DialogTemplate& dialogTemplate);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Initialises the dialog (OnOpen) before it becomes visible, shows it and
  // returns when it ends: kDialogOk or kDialogCancel, or the value given to End.
  int Run();
  void End(int result);

  // The dialog's own rectangle on the screen, menu bar included. The frame that a
  // window manager may add is not part of it: it is not known before the window shows.
  Rect ScreenRect() const;
  Rect ClientRect() const;
  bool IsMinimised() const;
  void SetIcon(const Icon& icon);
  // The title bar's text, which the template gave at the start.
  void SetTitle(const std::string& title);

  // The client area's size, the window around it following, a maximised window restored
  // first; and the least size that resizing leaves it, 0 each way for none.
  void SetClientSize(int width, int height);
  void SetMinimumClientSize(int width, int height);
  // Shows or hides the row of the label and the progress bar beneath the client area.
  void ShowProgressRow(bool shown);

  void SetMenuItemChecked(int commandId, bool checked);
  bool IsMenuItemChecked(int commandId) const;

  // Marks part of the client area for painting, with its background erased first when
  // erase is set; PaintMarked then runs OnPaint at once for what is marked. Neither
  // paints while the dialog is hidden: the paint comes when it shows.
  void MarkForPainting(const Rect& rect, bool erase);
  void PaintMarked();

  ProgressBar& Progress();

  // Runs the work on a thread of its own while the dialog goes on painting, and returns
  // when it is done. Clicks that reach the dialog meanwhile are held back and handled
  // once the handler that started the work has returned, in the order they came; menu
  // commands reach OnCommand at once, for the program to act on or to hold. When the
  // dialog ends meanwhile, stop is called on the window's thread, so that the work can
  // end early.
  void RunInBackground(const std::function<void()>& work,
                       const std::function<void()>& stop = nullptr);
  // Calls the frame at once and then every intervalMilliseconds until it returns false,
  // the dialog painting between frames; clicks and commands are treated as during
  // background work.
  void RunFrames(int intervalMilliseconds, const std::function<bool()>& frame);

  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 protected:
  // Once, before the dialog becomes visible.
  virtual bool OnOpen() { return true; }
  // The client area has a part marked for painting; drawing it takes a PaintCycle.
  virtual void OnPaint() {}
  // A press of the left mouse button in the client area, in client coordinates; a
  // double click counts as a second press.
  virtual void OnLeftPress(Point) {}
  // The pointer moved over the client area, the left button held or not; once a press
  // in the client area holds the button, the moves are reported until its release, also
  // beyond the area's edges. Neither is held back while work runs.
  virtual void OnPointerMove(Point, bool /*leftHeld*/) {}
  virtual void OnLeftRelease(Point) {}
  // The dialog's size or state (minimised, maximised, restored) has changed.
  virtual void OnSize() {}
  // A key pressed while the dialog has the keyboard, also while work runs; true when the
  // program has used it. A key left to the platform keeps its own meaning there: Enter
  // and Escape ask to end the dialog.
  virtual bool OnKey(DialogKey) { return false; }
  // A menu command, or the help key.
  virtual void OnCommand(int) {}
  // Enter (kDialogOk), Escape or the close box (kDialogCancel), at any time, also while
  // work runs: the dialog ends with the result only through End, which this handler
  // calls unless it is overridden.
  virtual void OnCloseRequest(int result) { End(result); }

 private:
  friend struct Impl;
  // Runs what keeps the window's thread busy, with clicks held back meanwhile and stop
  // called when the dialog ends meanwhile; each backend has its own.
  void WhileWorking(const std::function<void()>& run, const std::function<void()>& stop);

  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
