#pragma once

#include <windows.h>
// The headers of the controls and dialogs need the definitions of <windows.h>.
#include <commdlg.h>

namespace platform::win32 {

// The Open or Save As dialog that is open, for tests that check what it was asked to
// show; its settings are null while none is open.
struct OpenFileDialog {
  const OPENFILENAMEW* settings = nullptr;
  bool save = false;
};

const OpenFileDialog& CurrentFileDialog();

}  // namespace platform::win32
