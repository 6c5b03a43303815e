// A picture that does not load: the board's ends the program, a piece texture's is
// reported and the window goes on. Each case runs in a process of its own, since the
// piece fills are made once per process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/images.h"
#include "platform/message_box.h"
#include "platform/test_driver.h"
#include "ui/board_geometry.h"
#include "ui/commands.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace loa::testing {
namespace {

namespace driver = platform::testing;

// Makes one picture go missing and writes every message to the standard error stream,
// where the death test reads it.
void LoseBitmapAndEchoMessages(int missingId) {
  platform::SetBitmapLoader([missingId](int id) {
    return id == missingId ? platform::Bitmap() : platform::LoadBitmapFromProgram(id);
  });
  platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return platform::BoxAnswer::Ok;
  });
}

TEST(MissingBitmapTest, AMissingBoardIsReportedAndEndsTheProgramWithStatusZero) {
  EXPECT_EXIT(
      {
        LoseBitmapAndEchoMessages(pictures::kBoard);
        GameWindow window;
        driver::Open(window);
        std::fprintf(stderr, "the window opened\n");
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "\\[Lines Of Action\\] LoadBitmap IDB_BITMAP_DAMIER FAILED\n");
}

struct TokenCase {
  const char* name;
  int missingId;
  const char* message;
  int missingColour;
};

class MissingTokenTest : public ::testing::TestWithParam<TokenCase> {};

// The pieces of the colour keep the fill in place when they are drawn: in the start
// position black pieces come first, so white ones show the black texture, and black
// ones show the white texture of the piece drawn before them, or the plain white of a
// fresh drawing for the very first.
TEST_P(MissingTokenTest, IsReportedAndThePiecesKeepTheFillInPlace) {
  const TokenCase& token = GetParam();
  EXPECT_EXIT(
      {
        LoseBitmapAndEchoMessages(token.missingId);
        GameWindow window;
        driver::Open(window);
        const platform::Image image = driver::DrawnClientArea(window);
        const int other = token.missingColour == 1 ? pictures::kBlackToken : pictures::kWhiteToken;
        const platform::Image texture = driver::PixelsOf(platform::LoadBitmapFromProgram(other));
        // White's first piece stands on column 1, row 0; black's on column 0, row 1.
        const int x = token.missingColour == 1 ? 75 : 25;
        const int y = token.missingColour == 1 ? 25 : 125;
        const bool keptFill = token.missingColour == 1
                                  ? image.At(x, y) == texture.At(x % 50, y % 50)
                                  : image.At(25, 75) == platform::Rgb(255, 255, 255);
        std::fprintf(stderr, "%s\n", keptFill ? "kept the fill in place" : "drew another fill");
        std::exit(keptFill && window.Geometry().squareSize == 50 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0),
      std::string("\\[Lines Of Action\\] ") + token.message + "\nkept the fill in place\n");
}

INSTANTIATE_TEST_SUITE_P(Tokens, MissingTokenTest,
                         ::testing::Values(TokenCase{"White", pictures::kWhiteToken,
                                                     "LoadBitmap IDB_BITMAP_JETONSW FAILED", 1},
                                           TokenCase{"Black", pictures::kBlackToken,
                                                     "LoadBitmap IDB_BITMAP_JETONSB FAILED", 2}),
                         [](const ::testing::TestParamInfo<TokenCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace loa::testing
