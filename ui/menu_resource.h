#pragma once

#include <span>
#include <string_view>

#include "platform/menu.h"

namespace loa {

// Menu texts that also name what the command chooses: a start layout or a play style.
inline constexpr std::string_view kLayoutNormal = "Normal";
inline constexpr std::string_view kLayoutBorder = "Border";
inline constexpr std::string_view kLayoutInterlaced = "Interlaced";
inline constexpr std::string_view kLayoutCorner = "Corner";
inline constexpr std::string_view kLayoutWhyNot = "Why not ?";
inline constexpr std::string_view kLayoutFastNormal = "Fast normal";
inline constexpr std::string_view kStyleKamikaze = "kamikaze";
inline constexpr std::string_view kStyleCalculator = "calculator";
inline constexpr std::string_view kStyleNormal = "normal";
inline constexpr std::string_view kStyleAggressor = "aggressor";

// The menu bar of the main window, with the check marks that match the settings at start.
std::span<const platform::MenuEntry> GameMenu();

}  // namespace loa
