#include <windows.h>

#include "record/system_names.h"
// CommandLineToArgvW needs the definitions of <windows.h>.
#include <shellapi.h>

#include <memory>

namespace loa::system_names {

namespace {

struct LocalFreer {
  void operator()(wchar_t** words) const { LocalFree(words); }
};

// UTF-16 to UTF-8, with flags 0 (U+FFFD for half of a surrogate pair) or
// WC_ERR_INVALID_CHARS (nothing for it).
std::optional<std::string> Utf8With(std::wstring_view text, DWORD flags) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length == 0) return std::nullopt;
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, flags, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::wstring Utf16Of(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8Of(std::wstring_view text) {
  return Utf8With(text, 0).value_or(std::string());
}

std::filesystem::path PathOf(const std::string& path) {
  return std::filesystem::path(Utf16Of(path));
}

std::string TextOf(const std::filesystem::path& path) {
  return Utf8Of(path.native());
}

std::optional<std::vector<std::string>> ArgumentsOf(const wchar_t* commandLine) {
  int count = 0;
  const std::unique_ptr<wchar_t*, LocalFreer> words(CommandLineToArgvW(commandLine, &count));
  if (!words) return std::nullopt;
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    std::optional<std::string> argument = Utf8With(words.get()[i], WC_ERR_INVALID_CHARS);
    if (!argument) return std::nullopt;
    arguments.push_back(std::move(*argument));
  }
  return arguments;
}

std::optional<std::vector<std::string>> ProgramArguments(int, char**) {
  return ArgumentsOf(GetCommandLineW());
}

}  // namespace loa::system_names
