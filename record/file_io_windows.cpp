#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// The header's ReplaceFile is this program's, not the macro of the Windows headers.
#undef ReplaceFile

#include "record/file_io.h"

namespace loa::file_io {

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Paths arrive in UTF-8; the wide functions of Windows take UTF-16.
std::wstring WidePath(const std::string& path) {
  const std::u8string utf8(path.begin(), path.end());
  return std::filesystem::path(utf8).wstring();
}

OwnedHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return OwnedHandle(handle);
}

bool WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

// A new file beside the target, named after it and this process, never one that exists.
std::pair<std::wstring, OwnedHandle> CreateTemporaryBeside(const std::wstring& target) {
  const std::wstring stem = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = stem + std::to_wstring(attempt) + L".tmp";
    OwnedHandle file = Open(name, GENERIC_WRITE, CREATE_NEW);
    if (file) return {std::move(name), std::move(file)};
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return {};
}

// The data is on the disk before the file takes the target's name.
bool FillAndClose(OwnedHandle file, std::string_view text) {
  const bool written = WriteAll(file.get(), text) && FlushFileBuffers(file.get());
  const bool closed = CloseHandle(file.release()) != FALSE;
  return written && closed;
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const OwnedHandle file = Open(WidePath(path), GENERIC_READ, OPEN_EXISTING);
  if (!file) return FileText{ReadStatus::kCannotOpen, {}};
  std::string text;
  char buffer[4096];
  DWORD count = 0;
  while (true) {
    if (!ReadFile(file.get(), buffer, sizeof buffer, &count, nullptr)) {
      return FileText{ReadStatus::kCannotRead, {}};
    }
    if (count == 0) break;
    text.append(buffer, count);
  }
  return FileText{ReadStatus::kRead, std::move(text)};
}

bool ReplaceFile(const std::string& path, std::string_view text) {
  const std::wstring target = WidePath(path);
  auto [temporaryName, file] = CreateTemporaryBeside(target);
  if (!file) return false;
  if (FillAndClose(std::move(file), text) &&
      MoveFileExW(temporaryName.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporaryName.c_str());
  return false;
}

}  // namespace loa::file_io
