#include "ui/window_title.h"

#include "play/game.h"
#include "ui/analysis_view.h"
#include "ui/game_window.h"

namespace loa {

std::string MainWindowTitle(const std::string& shownFile, const GameAnalysis* analysis) {
  std::string title = shownFile.empty() ? "" : FileTitle(shownFile) + " - ";
  title += kApplicationName;
  if (analysis && analysis->running) title += " - " + AnalysisTitle(*analysis);
  return title;
}

// The title follows the file shown, which a load or a save names and a new game or a
// set-up leaves behind.
void GameWindow::ShowFile(const std::string& path) {
  shownFile_ = path;
  ShowTitle();
}

void GameWindow::ShowTitle() {
  SetTitle(MainWindowTitle(shownFile_, analysis_.get()));
}

}  // namespace loa
