#pragma once

namespace loa {

// Values are seen from the side to move. A node whose side that just moved is connected
// is lost: -(kWinScore + remaining depth), so a win nearer the root counts more.
inline constexpr int kWinScore = 5000;
inline constexpr int kScoreInfinity = 999999;

}  // namespace loa
