#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>

#include "platform/application.h"
#include "platform/tests/isolated_home.h"
#include "platform/win32/scale.h"
#include "ui/tests/monitor_density.h"
#include "ui/tests/scaled_window.h"

const platform::tests::IsolatedHome isolatedHome(
    platform::tests::IsolatedHome::Sharing::WithChildProcesses);

// Every test here runs in windows at 150 %: the screen's own density when the system
// has that scale (as scripts/test-windows sets it for a second run), or else that
// density put in place of the system's, whose text and frames then stay at 100 %.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  loa::testing::BecomeAwareOfEachMonitorsDensity();
  std::optional<platform::Application> application;
  if (!GTEST_FLAG_GET(list_tests)) {
    const bool screenHasIt = platform::win32::DpiOf(nullptr) == loa::testing::kScaledDpi;
    if (!screenHasIt)
      platform::win32::ReplaceDpiReader([](HWND) { return loa::testing::kScaledDpi; });
    std::printf("At 150 %%: %s.\n",
                screenHasIt ? "the screen's own density" : "in place of the system's");
    application.emplace(argc, argv, "Lines Of Action");
  }
  return RUN_ALL_TESTS();
}
