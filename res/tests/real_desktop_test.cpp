// The program on a real X server (Xvfb), driven as a person drives it: keys and clicks go
// through the server with xdotool, and the screen is read back from the server. This is
// what the window system really delivers while the main window runs modally, which the
// offscreen tests cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/start_layouts.h"
#include "record/game_file_format.h"
#include "record/tests/legal_moves.h"
#include "res/tests/command.h"
#include "res/tests/x_screen.h"
#include "testing/temporary_folder.h"

namespace loa::testing {
namespace {

namespace fs = std::filesystem;

using Pixels = std::vector<unsigned long>;

// Three moves from the standard start, as a game file holds them.
std::string ThreeMoveGame() {
  std::vector<Layout> positions = {NormalLayout};
  for (const int player : {kWhite, kBlack, kWhite}) {
    positions.push_back(LegalMoves(positions.back(), player).front().second);
  }
  return game_file_format::FormatGame(positions);
}

class RealDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    folder_ = MakeTemporaryFolder("loa-real-desktop-");
    display_ = StartServer();
    ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    server_ = XScreen::Connect(display_);
    ASSERT_NE(server_, nullptr) << "Xvfb did not start on " << display_;
  }

  // A server on a display that no other runs on: Xvfb picks it and writes its number,
  // where a number of our own choosing could meet another test's server.
  std::string StartServer() {
    const fs::path number = folder_ / "display";
    RunCommand("Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp > " +
               Quoted(number.string()) + " 2>/dev/null & echo $! > " +
               Quoted((folder_ / "xvfb.pid").string()));
    for (int tries = 0; tries < 100; ++tries) {
      std::string text;
      std::getline(std::ifstream(number), text);
      if (!text.empty()) return ":" + text;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

  void TearDown() override {
    server_.reset();
    for (const char* pid : {"program.pid", "window-manager.pid", "xvfb.pid"}) {
      const fs::path file = folder_ / pid;
      if (fs::exists(file)) RunCommand("kill $(cat " + Quoted(file.string()) + ") 2>/dev/null");
    }
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // Starts the program on the file, with the options given before it, and waits for its
  // window.
  void StartProgramOn(const std::string& fileText, const std::string& options = "") {
    const fs::path game = folder_ / "game.loa";
    std::ofstream(game, std::ios::binary) << fileText;
    RunCommand("DISPLAY=" + display_ + " QT_QPA_PLATFORM=xcb " +
               Quoted(LOA_BUILD_DIR "/ui/lines-of-action") + " " + options + " " +
               Quoted(game.string()) + " >/dev/null 2>&1 & echo $! > " +
               Quoted((folder_ / "program.pid").string()));
    // The title names the file, as a file manager's double click shows it.
    main_ = WindowNamed("game.loa - Lines Of Action");
  }

  bool ProgramRuns() {
    return RunCommand("kill -0 $(cat " + Quoted((folder_ / "program.pid").string()) +
                      ") 2>/dev/null")
               .status == 0;
  }

  // Waits up to five seconds for the program to end.
  bool ProgramEnds() {
    for (int tries = 0; tries < 50 && ProgramRuns(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return !ProgramRuns();
  }

  // Waits for the window of the title and gives its id.
  std::string WindowNamed(const std::string& title) {
    std::string pattern = "^";
    pattern += title;
    pattern += '$';
    const CommandResult found =
        Xdotool("search --sync --onlyvisible --name " + Quoted(pattern) + " | head -1");
    std::string id = found.output.substr(0, found.output.find('\n'));
    EXPECT_FALSE(id.empty()) << title << ": " << found.output;
    return id;
  }

  CommandResult Xdotool(const std::string& arguments) {
    return RunCommand("DISPLAY=" + display_ + " timeout 10 xdotool " + arguments);
  }

  // The keys go where the keyboard is; without a window manager the focus is given by hand.
  void PressKeys(const std::string& window, const std::string& keys) {
    Xdotool("windowfocus --sync " + window);
    Xdotool("key " + keys);
    Settle();
  }

  void ClickMiddleOf(const std::string& window) {
    Xdotool("mousemove --window " + window + " --sync 130 200 click 1");
    Settle();
  }

  // The pixels of the main window as the server shows them.
  Pixels ShownMainWindow() { return server_->PixelsOf(std::stoul(main_)); }

  // The menu bar and the board, without the progress row below, which keeps what the
  // computer's last search left in it: the top 400 rows of the window, 400 pixels wide.
  Pixels ShownAboveTheProgressRow() {
    Pixels shown = ShownMainWindow();
    shown.resize(std::min<std::size_t>(shown.size(), 400 * 400));
    return shown;
  }

  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

  fs::path folder_;
  std::string display_;
  std::unique_ptr<XScreen> server_;
  std::string main_;
};

// The program opened on a file shows the game's last position; the move list, opened
// with Ctrl+M, takes a click and the keys while the main window runs modally, and the
// board follows.
TEST_F(RealDesktopTest, TheMoveListAnswersClicksAndKeysAndTheBoardFollows) {
  StartProgramOn(ThreeMoveGame());
  ASSERT_FALSE(main_.empty());
  Settle();
  const Pixels opened = ShownMainWindow();
  ASSERT_FALSE(opened.empty());

  PressKeys(main_, "ctrl+m");
  const std::string moves = WindowNamed("Moves");
  ASSERT_FALSE(moves.empty());
  ClickMiddleOf(moves);
  PressKeys(moves, "End");
  const Pixels last = ShownMainWindow();
  EXPECT_EQ(last, opened) << "the program opened on the game's last position";
  PressKeys(moves, "Home");
  const Pixels first = ShownMainWindow();
  EXPECT_NE(first, last) << "Home shows the position after the first move";
  PressKeys(moves, "End");
  EXPECT_EQ(ShownMainWindow(), last);
}

// On a desktop with a window manager (openbox), which gives the focus, decorates the
// window, closes it with Alt+F4 and when a taskbar asks it to (wmctrl -c).
class ManagedDesktopTest : public RealDesktopTest {
 protected:
  void SetUp() override {
    RealDesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!IsInstalled("openbox") || !IsInstalled("wmctrl")) GTEST_SKIP() << "needs openbox, wmctrl";
    RunCommand("DISPLAY=" + display_ + " openbox >/dev/null 2>&1 & echo $! > " +
               Quoted((folder_ / "window-manager.pid").string()));
    bool managed = false;
    for (int tries = 0; tries < 50 && !managed; ++tries) {
      managed = RunCommand("DISPLAY=" + display_ + " wmctrl -m >/dev/null 2>&1").status == 0;
      if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(managed) << "openbox did not start";
  }

  // The message box that the main window shows, which has the program's name as its
  // title too; empty when none comes within the tries, 200 ms apart. A loaded machine (the
  // sanitizer's build, beside the other tests) may take seconds to show one.
  std::string MessageBox(int tries = 50) {
    for (; tries > 0; --tries) {
      const CommandResult found = Xdotool("search --onlyvisible --name '^Lines Of Action$'");
      std::istringstream ids(found.output);
      for (std::string id; std::getline(ids, id);) {
        if (!id.empty() && id != main_) return id;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
  }

  bool Stands(const std::string& window) {
    const CommandResult found = Xdotool("search --onlyvisible --name '^Lines Of Action$'");
    return ("\n" + found.output).find("\n" + window + "\n") != std::string::npos;
  }

  // Answers the box with the key, as a person does: where the window manager had not yet
  // given the box the keyboard when the key came, the box still stands, and the person
  // presses the key again.
  void Answer(const std::string& box, const std::string& key) {
    for (int presses = 0; presses < 3 && Stands(box); ++presses) {
      PressKeys(box, key);
      for (int tries = 0; tries < 10 && Stands(box); ++tries) Settle();
    }
  }

  // Whether the main window shows the pixels within a few seconds, as it repaints after a
  // box over it has gone.
  bool ShowsAgain(const Pixels& pixels) {
    for (int tries = 0; tries < 10; ++tries) {
      if (ShownMainWindow() == pixels) return true;
      Settle();
    }
    return false;
  }
};

// How many pixels of the window the server shows in the colour, given as 0xRRGGBB.
long CountShown(const Pixels& pixels, unsigned long colour) {
  return std::count(pixels.begin(), pixels.end(), colour);
}

constexpr unsigned long kCursorYellow = 0xFFDC00;
constexpr unsigned long kSelectionRed = 0xFF0000;
constexpr unsigned long kLastMoveBlue = 0x0000FF;

// The game's start, white to move, played by a person.
std::string NewGameFile() {
  const std::vector<Layout> positions = {NormalLayout};
  return game_file_format::FormatGame(positions);
}

// The window manager resizes the window in the player's view, as a person dragging its
// frame does, and the board, whose cursor has a fixed share of a square, follows.
TEST_F(ManagedDesktopTest, ThePlayersViewsBoardFollowsTheWindowManagersResize) {
  StartProgramOn(NewGameFile(), "--view player");
  ASSERT_FALSE(main_.empty());
  Settle();
  const long opened = CountShown(ShownMainWindow(), kCursorYellow);
  ASSERT_GT(opened, 0) << "the cursor is shown";
  Xdotool("windowsize --sync " + main_ + " 1250 950");
  Settle();
  const long larger = CountShown(ShownMainWindow(), kCursorYellow);
  EXPECT_GT(larger, opened);
  Xdotool("windowsize --sync " + main_ + " 640 420");
  Settle();
  const long smaller = CountShown(ShownMainWindow(), kCursorYellow);
  EXPECT_GT(smaller, 0);
  EXPECT_LT(smaller, opened);
}

// Keys that the server delivers play a move in the player's view: the arrows take the
// cursor to white's piece on b1, Space picks it up (its red ring shows), and Enter puts it
// down on b3; the computer's answer then marks its move in blue, and no question about
// quitting came.
TEST_F(ManagedDesktopTest, KeysThroughTheServerPlayAMoveInThePlayersView) {
  StartProgramOn(NewGameFile(), "--view player");
  ASSERT_FALSE(main_.empty());
  Settle();
  ASSERT_EQ(CountShown(ShownMainWindow(), kSelectionRed), 0);
  PressKeys(main_, "Right space");
  EXPECT_GT(CountShown(ShownMainWindow(), kSelectionRed), 0) << "the piece was not picked up";
  EXPECT_EQ(CountShown(ShownMainWindow(), kLastMoveBlue), 0);
  PressKeys(main_, "Up Up Return");
  // The computer answers at once, and its move's marks come after its slide.
  Pixels played = ShownMainWindow();
  for (int tries = 0; tries < 25 && CountShown(played, kLastMoveBlue) == 0; ++tries) {
    Settle();
    played = ShownMainWindow();
  }
  EXPECT_GT(CountShown(played, kLastMoveBlue), 0) << "no move was played";
  EXPECT_EQ(CountShown(played, kSelectionRed), 0);
  EXPECT_TRUE(MessageBox(3).empty()) << "Enter asked a question";
  EXPECT_TRUE(ProgramRuns());
}

// A way out of the window, as a person takes it.
struct WayOut {
  const char* name;
  const char* command;  // a command of xdotool, or a whole command line for wmctrl
  bool throughWmctrl;
};

class WayOutTest : public ManagedDesktopTest, public ::testing::WithParamInterface<WayOut> {
 protected:
  void TakeTheWayOut() {
    const WayOut& way = GetParam();
    if (!way.throughWmctrl) {
      PressKeys(main_, way.command);
      return;
    }
    RunCommand("DISPLAY=" + display_ + " wmctrl -i -c " + main_);
    Settle();
  }
};

// Every way out asks "quit game ?" as Exit does: No keeps the window with the game as
// it was, Yes ends the program.
TEST_P(WayOutTest, AsksFirstAndEndsOnlyOnYes) {
  StartProgramOn(ThreeMoveGame());
  ASSERT_FALSE(main_.empty());
  Settle();
  const Pixels game = ShownMainWindow();

  TakeTheWayOut();
  const std::string question = MessageBox();
  ASSERT_FALSE(question.empty()) << "no question came";
  Answer(question, "n");
  EXPECT_TRUE(ProgramRuns()) << "No ended the program";
  EXPECT_FALSE(Stands(question)) << "the question stayed";
  EXPECT_TRUE(ShowsAgain(game)) << "the game changed";

  TakeTheWayOut();
  const std::string again = MessageBox();
  ASSERT_FALSE(again.empty()) << "no question came the second time";
  Answer(again, "y");
  EXPECT_TRUE(ProgramEnds()) << "Yes left the program running";
}

INSTANTIATE_TEST_SUITE_P(Ways, WayOutTest,
                         ::testing::Values(WayOut{"Escape", "Escape", false},
                                           WayOut{"Enter", "Return", false},
                                           WayOut{"AltF4", "alt+F4", false},
                                           WayOut{"CloseBox", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opened from the desktop, the game goes on: the computer, black, plays its move from the
// game's last position at the first click, and Take back shows that position again.
TEST_F(ManagedDesktopTest, AGameOpenedFromTheDesktopGoesOnFromItsLastPosition) {
  StartProgramOn(ThreeMoveGame());
  ASSERT_FALSE(main_.empty());
  Settle();
  const Pixels opened = ShownMainWindow();
  const Pixels openedAbove = ShownAboveTheProgressRow();

  PressKeys(main_, "ctrl+shift+z");
  const std::string atTheEnd = MessageBox();
  EXPECT_FALSE(atTheEnd.empty()) << "Replay found more of the game to show";
  if (!atTheEnd.empty()) Answer(atTheEnd, "Return");

  ClickMiddleOf(main_);
  Settle();
  EXPECT_NE(ShownMainWindow(), opened) << "the computer did not move";
  PressKeys(main_, "ctrl+z");
  EXPECT_EQ(ShownAboveTheProgressRow(), openedAbove)
      << "the move was not played from the game's end";
  EXPECT_TRUE(MessageBox(1).empty());
}

}  // namespace
}  // namespace loa::testing
