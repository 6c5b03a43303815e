#include <array>
#include <string>

#include "ai/play_styles.h"
#include "engine/start_layouts.h"
#include "messages/game_messages.h"
#include "platform/choice_dialog.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/text_window.h"
#include "ui/commands.h"
#include "ui/game_menu.h"
#include "ui/game_window.h"
#include "ui/help_text.h"

namespace loa {

namespace {

constexpr const char* kAboutText =
    "Lines Of Action " LOA_VERSION
    "\n"
    "Lines of Action on your desktop: play the computer, or a friend, with the mouse.";

// A group of items behaves like radio buttons made of plain check marks.
template <typename Ids>
void CheckOnly(platform::Dialog& dialog, const Ids& group, int chosen) {
  for (const int item : group) dialog.SetMenuItemChecked(item, item == chosen);
}

template <std::size_t N, typename IdOf>
std::array<int, N> Ids(IdOf idOf) {
  std::array<int, N> ids{};
  for (std::size_t i = 0; i < N; ++i) ids[i] = idOf(i);
  return ids;
}

// The six levels and the Master levels after them are one group of marks.
std::array<int, 6 + kMasterLevels.size()> LevelIds() {
  return Ids<6 + kMasterLevels.size()>([](std::size_t i) {
    return i < 6 ? commands::Level(static_cast<int>(i) + 1) : commands::MasterLevel(i - 6);
  });
}

bool PlayerConfirmsQuitting() {
  return platform::ShowApplicationMessage("quit game ?", platform::BoxButtons::YesNo) ==
         platform::BoxAnswer::Yes;
}

}  // namespace

// Every command of the menu with what it does; the commands that choose from a table
// are made from the table, so the menu and its handlers cannot disagree.
std::vector<GameWindow::Command> GameWindow::BuildCommands() {
  std::vector<Command> table = {
      {commands::kLoadGame, [this] { LoadGame(); }},
      {commands::kSaveGame, [this] { SaveGame(); }},
      {commands::kExit, [this] { Exit(); }},
      {commands::kPuzzles, [this] { OpenPuzzles(); }},
      {commands::kTakeBack, [this] { TakeBack(); }},
      {commands::kReplay, [this] { Replay(); }},
      {commands::kRotateBoard, [this] { RotateBoard(); }},
      {commands::kShowMoves, [this] { ToggleShowMoves(); }},
      {commands::kHelp, [this] { ShowHelp(); }},
      {commands::kAbout, [this] { ShowAbout(); }},
      {commands::kRulesAndKeys, [this] { ShowRulesAndKeys(); }},
      {commands::kMoveList, [this] { ToggleMoveList(); }},
      {commands::kHint, [this] { ShowHint(); }},
      {commands::kAnalyseGame, [this] { ToggleAnalysis(); }},
      {commands::kAnalysisGraph, [this] { ToggleAnalysisGraph(); }},
      {commands::kCoordinates, [this] { ToggleCoordinates(); }},
      {commands::kSetUpPosition, [this] { SetUpPosition(); }},
      {commands::kPlayerView, [this] { TogglePlayerView(); }},
      {commands::kMasterStrength, [this] { ChooseMasterStrength(); }},
      {commands::kAnalysePosition, [this] { ToggleAnalysePosition(); }},
  };
  for (const Colour colour : {Colour::White, Colour::Black}) {
    for (const bool human : {true, false}) {
      table.push_back(
          {commands::Player(colour, human), [=, this] { ChoosePlayer(colour, human); }});
    }
  }
  for (std::size_t i = 0; i < StartLayouts().size(); ++i) {
    table.push_back({commands::NewGame(i), [i, this] { NewGame(StartLayouts()[i]); }});
  }
  for (int level = 1; level <= 6; ++level) {
    table.push_back({commands::Level(level), [level, this] { ChooseLevel(level); }});
  }
  for (std::size_t i = 0; i < kMasterLevels.size(); ++i) {
    table.push_back({commands::MasterLevel(i), [i, this] { ChooseMasterLevel(i); }});
  }
  for (std::size_t i = 0; i < PlayStyles().size(); ++i) {
    table.push_back({commands::Style(i), [i, this] { ChooseStyle(i); }});
  }
  return table;
}

void GameWindow::NewGame(const StartLayout& start) {
  game_.NewGame(start);
  selection_.Clear();
  ShowFile({});
  RepaintBoard();
}

void GameWindow::Exit() {
  if (PlayerConfirmsQuitting()) platform::ExitProcess(0);
}

// Enter, Escape and the close box ask as Exit does, so that no key throws a game away;
// during a think the question waits, as Exit does, for the search that it stops.
void GameWindow::OnCloseRequest(int result) {
  RunOrHold(
      [this, result] {
        if (PlayerConfirmsQuitting()) End(result);
      },
      true);
}

void GameWindow::ChoosePlayer(Colour colour, bool human) {
  game_.SetHuman(colour, human);
  const std::array group = {commands::Player(colour, true), commands::Player(colour, false)};
  CheckOnly(*this, group, commands::Player(colour, human));
}

void GameWindow::ChooseLevel(int level) {
  game_.SetLevel(level);
  MasterLevel master = game_.Settings().master;
  master.inForce = false;
  game_.SetMasterLevel(master);
  CheckOnly(*this, LevelIds(), commands::Level(level));
}

void GameWindow::ChooseMasterLevel(std::size_t masterIndex) {
  MasterLevel master = game_.Settings().master;
  master.inForce = true;
  master.moveTimeMs = kMasterLevels[masterIndex].moveTimeMs;
  master.moveTimeGiven = true;
  game_.SetMasterLevel(master);
  CheckOnly(*this, LevelIds(), commands::MasterLevel(masterIndex));
}

namespace {

// The ten strengths, the weakest first; the one in force marked.
platform::ChoiceRequest StrengthRequest(int strength) {
  platform::ChoiceRequest request{
      "Master strength", "The Master plays at strength", {}, strength - 1};
  for (int step = kMinStrength; step <= kFullStrength; ++step) {
    std::string text = std::to_string(step);
    if (step == kMinStrength) text += " (about level 6)";
    if (step == kFullStrength) text += " (full strength)";
    request.choices.push_back(text);
  }
  return request;
}

}  // namespace

// The strength chosen is the Master's from its next move; with one of the six levels in
// force, the first Master level comes into force with it.
void GameWindow::ChooseMasterStrength() {
  const std::optional<int> chosen =
      platform::ShowChoiceDialog(StrengthRequest(game_.Settings().master.strength));
  if (!chosen) return;
  MasterLevel master = game_.Settings().master;
  master.strength = kMinStrength + *chosen;
  game_.SetMasterLevel(master);
  if (!master.inForce) ChooseMasterLevel(0);
}

void GameWindow::ChooseStyle(std::size_t styleIndex) {
  game_.SetStyle(PlayStyles()[styleIndex]);
  CheckOnly(*this, Ids<kPlayStyles.size()>(commands::Style), commands::Style(styleIndex));
}

void GameWindow::TakeBack() {
  if (game_.TakeBack()) {
    RepaintBoard();
  } else {
    platform::ShowApplicationMessage(std::string(messages::kAtBeginning));
  }
}

void GameWindow::Replay() {
  if (game_.Replay()) {
    RepaintBoard();
  } else {
    platform::ShowApplicationMessage(std::string(messages::kAtEnd));
  }
}

void GameWindow::RotateBoard() {
  game_.Rotate();
  RepaintBoard();
}

// Switching the markers on draws nothing now: they come with the next selection.
void GameWindow::ToggleShowMoves() {
  const bool show = !game_.Settings().showTargets;
  game_.SetShowTargets(show);
  SetMenuItemChecked(commands::kShowMoves, show);
  if (!show) HideTargets();
}

// The labels come and go with the whole board, drawn again at once.
void GameWindow::ToggleCoordinates() {
  const bool show = !board_.CoordinatesShown();
  board_.ShowCoordinates(show);
  SetMenuItemChecked(commands::kCoordinates, show);
  RepaintBoard();
}

void GameWindow::ShowHelp() {
  platform::ShowApplicationMessage("Help not done yet");
}

void GameWindow::ShowAbout() {
  platform::ShowMessageBox(platform::MessageBoxRequest{
      kAboutText, "About", platform::BoxButtons::Ok, platform::BoxIcon::Information});
}

void GameWindow::ShowRulesAndKeys() {
  if (!rulesAndKeys_)
    rulesAndKeys_ = std::make_unique<platform::TextWindow>(kRulesAndKeysTitle, RulesAndKeysText());
  rulesAndKeys_->ShowBeside(*this);
}

}  // namespace loa
