#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

// File names in several scripts, for the tests of every way a name reaches the programs.
namespace loa::testing {

struct FileNameCase {
  const char* language;  // the test's name for the case
  std::u8string_view name;
};

inline constexpr std::array<FileNameCase, 6> kFileNames = {{
    {"German", u8"Gro\u00df"},
    {"Turkish", u8"\u0131\u011f\u00fc\u015f\u00f6\u00e7 \u0130"},
    {"Greek", u8"\u03a0\u03b1\u03c1\u03c4\u03af\u03b4\u03b1"},
    {"Chinese", u8"\u5bf9\u5c40"},
    // Outside the Basic Multilingual Plane: a surrogate pair each in UTF-16.
    {"PlayingCardAndClef", u8"\U0001F0A1 \U0001D11E"},
    {"Mixed", u8"Partie gegen Gro\u00dfmeister \u2013 \u0132ssel"},
}};

// Tests name a case by its language.
inline void PrintTo(const FileNameCase& file, std::ostream* out) {
  *out << file.language;
}

// The name as the programs hold text, UTF-8 in a std::string.
inline std::string Utf8(std::u8string_view name) {
  return std::string(name.begin(), name.end());
}

}  // namespace loa::testing
