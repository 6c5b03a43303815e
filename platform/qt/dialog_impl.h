#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpacerItem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/client_area.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/progress_bar.h"

namespace platform {

// The widgets of a dialog: the menu bar, the client area, and the row with the label
// and the progress bar, laid out with no margins so that the client area's corner is
// the origin of every click and drawing.
struct Dialog::Impl {
  Impl(Dialog& owner, const DialogTemplate& dialogTemplate);
  ~Impl();

  // Runs OnOpen the first time; the dialog then has its initial size.
  void Initialise();
  // Runs OnPaint for the invalidated part of the client area, which is valid afterwards.
  void Paint();
  // Runs what keeps the window's thread busy, holding the clicks meanwhile; stop is
  // called when the dialog ends meanwhile.
  void WhileWorking(const std::function<void()>& run, const std::function<void()>& stop);
  void HandleHeldClicks();
  // Shows or hides the row; the window keeps its size, the client area takes or gives
  // up the row's strip.
  void ShowRow(bool shown);

  Dialog& owner;
  std::unique_ptr<qt::DialogWindow> window;
  QMenuBar* menuBar = nullptr;
  qt::ClientArea* client = nullptr;
  QLabel* label = nullptr;
  QProgressBar* bar = nullptr;
  QSpacerItem* rowStrip = nullptr;  // the layout's room for the row, owned by the layout
  QRect labelPlace;                 // in client coordinates
  QRect barPlace;
  std::unique_ptr<qt::MenuCommands> menu;
  std::unique_ptr<qt::QtProgressBar> progress;
  bool initialised = false;
  bool working = false;            // background work or frames run
  std::function<void()> stopWork;  // asks the background work to end early
  std::vector<QPoint> heldClicks;  // clicks that came while it ran, in client coordinates
  bool painting = false;

 private:
  static constexpr int kRowIndent = 8;
  static constexpr int kRowMargin = 3;

  void BuildLayout(const DialogTemplate& dialogTemplate);
  void PlanProgressRow(const DialogTemplate& dialogTemplate);
  void PlaceProgressRow();
  // The height of the strip that holds the row, beneath the client area.
  int RowStripHeight() const { return kRowMargin + labelPlace.height() + kRowMargin; }
  void ConnectHandlers(const DialogTemplate& dialogTemplate);
  void SetInitialSize(const DialogTemplate& dialogTemplate);
};

}  // namespace platform
