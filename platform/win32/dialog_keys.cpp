#include "platform/win32/dialog_keys.h"

namespace platform::win32 {

std::optional<DialogKey> DialogKeyOf(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return std::nullopt;
  if (key == VK_TAB) return shift ? DialogKey::ShiftTab : DialogKey::Tab;
  if (shift) return std::nullopt;
  switch (key) {
    case VK_LEFT:
      return DialogKey::Left;
    case VK_RIGHT:
      return DialogKey::Right;
    case VK_UP:
      return DialogKey::Up;
    case VK_DOWN:
      return DialogKey::Down;
    case VK_SPACE:
      return DialogKey::Space;
    case VK_RETURN:
      return DialogKey::Enter;
    case VK_ESCAPE:
      return DialogKey::Escape;
    case VK_HOME:
      return DialogKey::Home;
    case VK_END:
      return DialogKey::End;
    case VK_F6:
      return DialogKey::F6;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::win32
