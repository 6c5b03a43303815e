// The platform's message boxes and file dialogs: one replaceable function each, and
// the real dialogs behind them.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/test_driver.h"

namespace platform::tests {
namespace {

TEST(MessageBoxTest, ApplicationMessagesCarryTheApplicationNameAndTheWarningIcon) {
  MessageBoxRequest seen;
  const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    seen = request;
    return BoxAnswer::Yes;
  });
  EXPECT_EQ(ShowApplicationMessage("Sure?", BoxButtons::YesNo), BoxAnswer::Yes);
  SetMessageBoxHandler(previous);
  EXPECT_EQ(seen.text, "Sure?");
  EXPECT_EQ(seen.caption, ApplicationName());
  EXPECT_EQ(seen.caption, "Platform Tests");
  EXPECT_EQ(seen.icon, BoxIcon::Warning);
  EXPECT_EQ(seen.buttons, BoxButtons::YesNo);
}

struct BoxCase {
  const char* name;
  MessageBoxRequest request;
  bool accept;
  BoxAnswer answer;
  std::vector<std::string> buttons;
};

class RealMessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RealMessageBoxTest, ShowsTheRequestAndReturnsTheButtonPressed) {
  const BoxCase& box = GetParam();
  testing::ModalSeen seen;
  testing::AnswerNextModal(seen, box.accept);
  EXPECT_EQ(AskUserInMessageBox(box.request), box.answer);
  ASSERT_TRUE(seen.messageBox);
  EXPECT_EQ(seen.caption, box.request.caption);
  EXPECT_EQ(seen.text, box.request.text);
  EXPECT_EQ(seen.warningIcon, box.request.icon == BoxIcon::Warning);
  EXPECT_EQ(seen.informationIcon, box.request.icon == BoxIcon::Information);
  EXPECT_EQ(seen.buttons, box.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RealMessageBoxTest,
    ::testing::Values(
        BoxCase{
            "Ok", {"Done.", "Game", BoxButtons::Ok, BoxIcon::Warning}, true, BoxAnswer::Ok, {"OK"}},
        BoxCase{"Yes",
                {"Quit?", "Game", BoxButtons::YesNo, BoxIcon::Warning},
                true,
                BoxAnswer::Yes,
                {"Yes", "No"}},
        BoxCase{"No",
                {"Quit?", "Game", BoxButtons::YesNo, BoxIcon::Warning},
                false,
                BoxAnswer::No,
                {"Yes", "No"}},
        BoxCase{"About",
                {"Credits", "About", BoxButtons::Ok, BoxIcon::Information},
                true,
                BoxAnswer::Ok,
                {"OK"}},
        BoxCase{"AnyScript",
                {"Partie gagn\u00e9e \u2014 \u6e38\u620f", "\u0418\u0433\u0440\u0430",
                 BoxButtons::Ok, BoxIcon::Warning},
                true,
                BoxAnswer::Ok,
                {"OK"}}),
    [](const auto& info) { return std::string(info.param.name); });

FileDialogRequest GameRequest(FileDialogKind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.defaultExtension = "txt";
  request.initialName = "notes1.txt";
  request.filters = {{"Notes (*.txt)", "*.txt"}, {"Everything", "*"}};
  request.askBeforeOverwrite = true;
  return request;
}

class RealFileDialogTest : public ::testing::TestWithParam<FileDialogKind> {};

TEST_P(RealFileDialogTest, IsTheProgramsOwnDialogWithTheRequestedSettings) {
  testing::ModalSeen seen;
  testing::AnswerNextModal(seen, false);
  EXPECT_FALSE(AskUserInFileDialog(GameRequest(GetParam())));
  ASSERT_TRUE(seen.fileDialog);
  EXPECT_FALSE(seen.nativeDialog);
  EXPECT_EQ(seen.saveDialog, GetParam() == FileDialogKind::SaveAs);
  EXPECT_TRUE(seen.confirmsOverwrite);
  EXPECT_TRUE(seen.acceptsMissingFile);
  EXPECT_EQ(seen.defaultSuffix, "txt");
  EXPECT_EQ(seen.nameFilters, (std::vector<std::string>{"Notes (*.txt)", "Everything (*)"}));
  EXPECT_EQ(seen.selectedFilter, "Notes (*.txt)");
  EXPECT_EQ(seen.proposedName, "notes1.txt");
}

// A filter of several patterns lists them as the desktop does, and a dialog may propose
// no name at all.
TEST_P(RealFileDialogTest, AFilterOfSeveralPatternsIsListedAsTheDesktopListsThem) {
#ifdef _WIN32
  const std::string allGames = "All games (*.loa;*.sgf;*.txt)";
#else
  const std::string allGames = "All games (*.loa *.sgf *.txt)";
#endif
  FileDialogRequest request = GameRequest(GetParam());
  request.initialName.clear();
  request.filters.insert(request.filters.begin(), {"All games", "*.loa;*.sgf;*.txt"});
  testing::ModalSeen seen;
  testing::AnswerNextModal(seen, false);
  EXPECT_FALSE(AskUserInFileDialog(request));
  ASSERT_TRUE(seen.fileDialog);
  EXPECT_EQ(seen.nameFilters,
            (std::vector<std::string>{allGames, "Notes (*.txt)", "Everything (*)"}));
  EXPECT_EQ(seen.selectedFilter, allGames);
  EXPECT_EQ(seen.proposedName, "");
}

// Names outside ASCII reach the program unchanged.
TEST_P(RealFileDialogTest, ReturnsTheFullPathOfAFileThatNeedNotExist) {
  for (const char* name :
       {"platform-test-not-there.txt", "partie \u00e9t\u00e9 \u6e38\u620f.txt"}) {
    const std::string path = ::testing::TempDir() + name;
    testing::ModalSeen seen;
    testing::AnswerNextModal(seen, true, path);
    EXPECT_EQ(AskUserInFileDialog(GameRequest(GetParam())), std::optional<std::string>(path));
  }
}

// A name typed without an extension takes the chosen filter's, and the request's default
// under a filter that names none.
TEST(RealSaveDialogTest, TheChosenFilterGivesANameWithoutOneItsExtension) {
  FileDialogRequest request = GameRequest(FileDialogKind::SaveAs);
  request.filters = {
      {"Notes (*.txt)", "*.txt"}, {"Everything (*)", "*"}, {"Games (*.sgf)", "*.sgf"}};
  const std::string folder = ::testing::TempDir();
  for (const auto& [filter, extension] :
       std::vector<std::pair<int, std::string>>{{0, ".txt"}, {1, ".txt"}, {2, ".sgf"}}) {
    testing::ModalSeen seen;
    testing::AnswerNextModal(seen, true, folder + "platform-test-typed", filter);
    EXPECT_EQ(AskUserInFileDialog(request),
              std::optional<std::string>(folder + "platform-test-typed" + extension))
        << filter;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RealFileDialogTest,
                         ::testing::Values(FileDialogKind::Open, FileDialogKind::SaveAs),
                         [](const auto& info) {
                           return std::string(info.param == FileDialogKind::Open ? "Open"
                                                                                 : "SaveAs");
                         });

TEST(FileDialogTest, TheReplacementAnswersInsteadOfTheDialog) {
  const FileDialogHandler previous =
      SetFileDialogHandler([](const FileDialogRequest& request) -> std::optional<std::string> {
        return "/chosen/" + request.initialName;
      });
  EXPECT_EQ(ShowFileDialog(GameRequest(FileDialogKind::Open)),
            std::optional<std::string>("/chosen/notes1.txt"));
  SetFileDialogHandler(previous);
}

}  // namespace
}  // namespace platform::tests
