#include "platform/win32/progress_bar.h"

#include <commctrl.h>

#include <algorithm>

namespace platform::win32 {

void Win32ProgressBar::SetPosition(int position) {
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(std::clamp(position, 0, Maximum())), 0);
}

void Win32ProgressBar::SetStep(int step) {
  SendMessageW(bar_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

// The range message carries its maximum in 16 bits.
void Win32ProgressBar::SetRange(int maximum) {
  SendMessageW(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, std::clamp(maximum, 0, 0xFFFF)));
}

void Win32ProgressBar::Step() {
  SendMessageW(bar_, PBM_STEPIT, 0, 0);
}

int Win32ProgressBar::Position() const {
  return static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0));
}

int Win32ProgressBar::Maximum() const {
  return static_cast<int>(SendMessageW(bar_, PBM_GETRANGE, FALSE, 0));
}

}  // namespace platform::win32
