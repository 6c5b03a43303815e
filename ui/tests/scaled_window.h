#pragma once

namespace loa::testing {

// The density of a screen at 150 %, at which the Windows program's window is tried.
inline constexpr int kScaledDpi = 144;

}  // namespace loa::testing
