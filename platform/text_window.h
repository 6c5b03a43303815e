#pragma once

#include <memory>
#include <string>

namespace platform {

class Dialog;

// A window of its own that shows a long text to read, lines broken at their newlines,
// with a scroll bar where the text runs beyond the window. It works while the dialog
// beside it is modal.
class TextWindow {
 public:
  struct Impl;

  TextWindow(const std::string& title, const std::string& text);
  ~TextWindow();
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  // Shows the window beside the dialog, to its right where the screen has room, else to
  // its left, and wholly on the dialog's screen; or hides it.
  void ShowBeside(const Dialog& dialog);
  void Hide();
  bool IsShown() const;

  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Reading the window from tests, through the window system.
namespace testing {

struct TextSeen {
  bool shown = false;
  std::string title;
  std::string text;      // as the window holds it, lines ended by newlines
  bool scrolls = false;  // the text runs beyond the window and a scroll bar reaches it
};
TextSeen ReadTextWindow(TextWindow& window);

}  // namespace testing

}  // namespace platform
