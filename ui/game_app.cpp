#include "ui/game_app.h"

#include "ui/game_dlg.h"

namespace loa {

CGameApp::CGameApp() = default;
CGameApp::~CGameApp() = default;

int CGameApp::Run(int& argc, char** argv) {
  application_ = std::make_unique<platform::Application>(argc, argv, kApplicationName);
  InitInstance();
  application_.reset();
  return 0;
}

// The window's end is the program's end: there is no message loop of the application's
// own to run afterwards.
bool CGameApp::InitInstance() {
  CGameDlg dialog;
  dialog.DoModal();
  return false;
}

}  // namespace loa
