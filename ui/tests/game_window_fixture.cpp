#include "ui/tests/game_window_fixture.h"

#include <chrono>
#include <thread>

#include "platform/test_driver.h"
#include "testing/positions.h"
#include "ui/analysis_view.h"
#include "ui/board_geometry.h"
#include "ui/commands.h"

namespace loa::testing {

MessageBoxRecorder::MessageBoxRecorder() {
  previous_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
    requests.push_back(request);
    if (request.buttons == platform::BoxButtons::Ok) return platform::BoxAnswer::Ok;
    if (answers.empty()) return platform::BoxAnswer::No;
    const platform::BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() {
  platform::SetMessageBoxHandler(previous_);
}

std::vector<std::string> MessageBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const platform::MessageBoxRequest& request : requests) texts.push_back(request.text);
  return texts;
}

FileDialogStub::FileDialogStub() {
  previous_ = platform::SetFileDialogHandler([this](const platform::FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return std::optional<std::string>();
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

FileDialogStub::~FileDialogStub() {
  platform::SetFileDialogHandler(previous_);
}

ChoiceDialogStub::ChoiceDialogStub() {
  previous_ = platform::SetChoiceHandler([this](const platform::ChoiceRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return std::optional<int>();
    const std::optional<int> answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

ChoiceDialogStub::~ChoiceDialogStub() {
  platform::SetChoiceHandler(previous_);
}

Layout BoardFromRows(const std::vector<std::string>& rows) {
  Layout layout{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) layout[CellIndex(x, y)] = rows[y][x];
  }
  return layout;
}

namespace {

GameWindow* testWindow = nullptr;

}  // namespace

GameWindow& TestWindow() {
  return *testWindow;
}

void SetTestWindow(GameWindow& window) {
  testWindow = &window;
}

void GameWindowTest::SetUp() {
  window = std::make_unique<GameWindow>();
  testWindow = window.get();
  platform::testing::Open(*window);
}

void GameWindowTest::TearDown() {
  testWindow = nullptr;
  window.reset();
}

void GameWindowTest::ClickSquare(int column, int row) {
  const platform::Rect square = Square(column, row);
  ClickAt((square.left + square.right) / 2, (square.top + square.bottom) / 2);
}

void GameWindowTest::ClickMove(const Move& move) {
  ClickSquare(move.from.x + 1, move.from.y + 1);
  ClickSquare(move.to.x + 1, move.to.y + 1);
}

void GameWindowTest::ChooseMaster(std::size_t masterIndex, std::uint64_t nodes) {
  Choose(commands::MasterLevel(masterIndex));
  MasterLevel master = game().Settings().master;
  master.nodes = nodes;
  game().SetMasterLevel(master);
  game().SetThreads(1);
}

void GameWindowTest::ClickAt(int x, int y) {
  platform::testing::Click(*window, platform::Point{x, y});
}

void GameWindowTest::Choose(int commandId) {
  ASSERT_TRUE(platform::testing::ChooseMenuItem(*window, commandId)) << commandId;
}

void GameWindowTest::StartFrom(const Layout& layout, int sideToMove) {
  game().StartFrom(layout, "Set-up position", sideToMove == 0 ? Colour::White : Colour::Black);
  window->RepaintBoard();
}

void GameWindowTest::PlayBothColoursByHand() {
  Choose(commands::Player(Colour::Black, true));
}

void GameWindowTest::PlayTheBlunder() {
  PlayBothColoursByHand();
  StartFrom(LayoutWith({{0, 0, '1'}, {0, 2, '1'}, {7, 7, '2'}, {7, 5, '2'}}));
  ClickSquare(1, 1);
  ClickSquare(2, 1);
  ClickSquare(8, 6);
  ClickSquare(7, 7);
  ASSERT_EQ(game().Record().CursorPlace(), 3);
}

void GameWindowTest::AnalyseTheGame() {
  GameAnalysis& analysis = window->AnalysisState();
  analysis.budget = SearchLimits{};
  analysis.budget.nodes = 20000;
  analysis.budget.threads = 1;
  Choose(commands::kAnalyseGame);
  while (analysis.running) Pump();
}

void GameWindowTest::Pump() {
  platform::testing::ProcessEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool GameWindowTest::MenuItemChecked(int commandId) {
  std::vector<platform::testing::MenuNode> nodes = platform::testing::MenuBar(*window);
  while (!nodes.empty()) {
    const platform::testing::MenuNode node = nodes.back();
    nodes.pop_back();
    if (node.commandId == commandId) return node.checked;
    nodes.insert(nodes.end(), node.children.begin(), node.children.end());
  }
  ADD_FAILURE() << "no menu item for " << commandId;
  return false;
}

platform::Image GameWindowTest::Drawn() const {
  return platform::testing::DrawnClientArea(*window);
}

platform::Rect GameWindowTest::Square(int column, int row) const {
  return SquareRect(window->Geometry(), column - 1, row - 1);
}

platform::Rect GameWindowTest::Piece(int column, int row) const {
  return PieceRect(window->Geometry(), column - 1, row - 1);
}

platform::Rect GameWindowTest::Marker(int column, int row) const {
  return MarkerRect(window->Geometry(), column - 1, row - 1);
}

bool ShowsHintRing(const platform::Image& image, const BoardGeometry& geometry, int column,
                   int row) {
  const platform::Rect ring = HintRingRect(geometry, SquareAt(column - 1, row - 1));
  const int middle = HintRingWidth(geometry) / 2;
  const int cx = (ring.left + ring.right) / 2;
  const int cy = (ring.top + ring.bottom) / 2;
  const platform::Point points[] = {{cx, ring.top + middle},
                                    {cx, ring.bottom - 1 - middle},
                                    {ring.left + middle, cy},
                                    {ring.right - 1 - middle, cy}};
  for (const platform::Point point : points) {
    if (image.At(point.x, point.y) != kHintOrange) return false;
  }
  return true;
}

int CountColour(const platform::Image& image, const platform::Rect& rect, platform::Colour colour) {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) count += image.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

bool SameAsPicture(const platform::Image& image, const platform::Rect& rect,
                   const platform::Image& picture, int dx, int dy) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (image.At(x, y) != picture.At(x + dx, y + dy)) return false;
    }
  }
  return true;
}

}  // namespace loa::testing
