#pragma once

#include <string_view>

namespace loa::testing {

// A small puzzle collection in the format of the one that comes with the program. In the
// first puzzle e2-f3 and f5-f3 both win in 3, c6-d5 wins only in 5 and c6-b7 loses; the
// third is the first with the colours exchanged.
inline constexpr std::string_view kTestPuzzles =
    "(;FF[4]GM[9]SZ[8]SU[Custom]GN[Puzzle 1: win in 3]AW[f5][f2][d4][c6][e2]"
    "AB[a4][a1][e8][d6]PL[W];W[e2-f3];B[a4-a6];W[c6-e4])\n"
    "(;FF[4]GM[9]SZ[8]SU[Custom]GN[Puzzle 2: win in 5]AW[b6][b5][b7][b2][f6]"
    "AB[h4][a8][d1][g3]PL[W];W[b2-d4];B[d1-d3];W[b5-c5];B[a8-a7];W[f6-d6])\n"
    "(;FF[4]GM[9]SZ[8]SU[Custom]GN[Puzzle 3: win in 3]AB[f5][f2][d4][c6][e2]"
    "AW[a4][a1][e8][d6]PL[B];B[e2-f3];W[a4-a6];B[c6-e4])\n";

}  // namespace loa::testing
