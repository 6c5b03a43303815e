#include "platform/shortcut_text.h"

#include <cctype>

namespace platform {

namespace {

char Upper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

std::string ShortcutText(const Shortcut& shortcut) {
  if (shortcut.standard == StandardKey::Undo) return "Ctrl+Z";
  if (shortcut.standard == StandardKey::Redo) return "Ctrl+Shift+Z";
  if (shortcut.letter != 0) return std::string(1, Upper(shortcut.letter));
  if (shortcut.ctrlLetter == 0) return {};
  return std::string("Ctrl+") + Upper(shortcut.ctrlLetter);
}

}  // namespace platform
