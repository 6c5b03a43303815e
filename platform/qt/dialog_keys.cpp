#include "platform/qt/dialog_keys.h"

namespace platform::qt {

std::optional<DialogKey> DialogKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (event.key() == Qt::Key_Backtab && modifiers == Qt::ShiftModifier) return DialogKey::ShiftTab;
  if (modifiers != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return DialogKey::Left;
    case Qt::Key_Right:
      return DialogKey::Right;
    case Qt::Key_Up:
      return DialogKey::Up;
    case Qt::Key_Down:
      return DialogKey::Down;
    case Qt::Key_Space:
      return DialogKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return DialogKey::Enter;
    case Qt::Key_Escape:
      return DialogKey::Escape;
    case Qt::Key_Home:
      return DialogKey::Home;
    case Qt::Key_End:
      return DialogKey::End;
    case Qt::Key_Tab:
      return DialogKey::Tab;
    case Qt::Key_F6:
      return DialogKey::F6;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::qt
