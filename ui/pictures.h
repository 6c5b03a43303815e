#pragma once

// The pictures compiled into the program, by the numbers the platform finds them under.
namespace loa::pictures {

inline constexpr int kIcon = 128;
inline constexpr int kBoard = 131;
inline constexpr int kBlackToken = 133;
inline constexpr int kWhiteToken = 134;

}  // namespace loa::pictures
