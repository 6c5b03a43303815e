#pragma once

#include <string>

namespace loa {

struct GameAnalysis;

// The main window's title, as the desktop names a window that shows a file: the file's
// name without its folders, when a file is shown, before the program's name; then, while
// an analysis runs, how far it has got, which the graph's title tells only where the
// graph can be seen. The path is empty when no file is shown; the analysis is null when
// none was ever asked for.
std::string MainWindowTitle(const std::string& shownFile, const GameAnalysis* analysis);

}  // namespace loa
