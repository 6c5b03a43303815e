#include "platform/win32/progress_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace platform::win32 {

namespace {

// The program may be busy searching when it moves the bar, with no message loop running
// to paint it: the bar paints what changed before the call returns.
void Send(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  SendMessageW(bar, message, wParam, lParam);
  UpdateWindow(bar);
}

}  // namespace

void Win32ProgressBar::SetPosition(int position) {
  Send(bar_, PBM_SETPOS, static_cast<WPARAM>(std::clamp(position, 0, Maximum())), 0);
}

void Win32ProgressBar::SetStep(int step) {
  Send(bar_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

// The range message carries its maximum in 16 bits.
void Win32ProgressBar::SetRange(int maximum) {
  Send(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, std::clamp(maximum, 0, 0xFFFF)));
}

void Win32ProgressBar::Step() {
  Send(bar_, PBM_STEPIT, 0, 0);
}

int Win32ProgressBar::Position() const {
  return static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0));
}

int Win32ProgressBar::Maximum() const {
  return static_cast<int>(SendMessageW(bar_, PBM_GETRANGE, FALSE, 0));
}

}  // namespace platform::win32
