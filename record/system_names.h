#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File names and the program's arguments as the system gives and takes them. The program
// holds them as std::string: UTF-8 on Windows, whose names are UTF-16, and the system's
// own bytes elsewhere, where a name is any string of bytes.
namespace loa::system_names {

// The path as std::filesystem takes it. Never throws: std::filesystem, given a narrow
// string on Windows, reads it in the ANSI code page and throws for what that cannot hold.
std::filesystem::path PathOf(const std::string& path);

// The path as the program holds it.
std::string TextOf(const std::filesystem::path& path);

// The arguments after the program's name, as the system passed them. On Windows they are
// read from the wide command line, not from argv, which holds them in the ANSI code page
// with '?' for what it cannot hold. Nothing when one has no UTF-8 form: a name with half
// of a UTF-16 surrogate pair, which Windows allows and UTF-8 cannot write.
std::optional<std::vector<std::string>> ProgramArguments(int argc, char** argv);

#ifdef _WIN32
// UTF-8 to UTF-16 and back. What is not valid in one becomes U+FFFD in the other.
std::wstring Utf16Of(std::string_view text);
std::string Utf8Of(std::wstring_view text);

// The arguments of a command line as Windows programs read them (CommandLineToArgvW),
// after the program's name.
std::optional<std::vector<std::string>> ArgumentsOf(const wchar_t* commandLine);
#endif

}  // namespace loa::system_names
