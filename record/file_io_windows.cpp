#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

// The header's ReplaceFile is this program's, not the macro of the Windows headers.
#undef ReplaceFile

#include "record/file_io.h"

namespace loa::file_io {

namespace {

namespace fs = std::filesystem;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Paths arrive in UTF-8; the wide functions of Windows take UTF-16.
fs::path PathOf(const std::string& path) {
  return fs::path(std::u8string(path.begin(), path.end()));
}

// Folders open too, so that they can be told from files that cannot be opened.
OwnedHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return OwnedHandle(handle);
}

// Only a file on a disk is read: a folder, a console, a pipe or another device is
// refused before any read, which could wait for a writer.
ReadStatus CheckReadable(HANDLE file, std::size_t& size) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return ReadStatus::kNotRegular;
  }
  const std::uint64_t bytes =
      static_cast<std::uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
  if (bytes > kMaxFileBytes) return ReadStatus::kTooLarge;
  size = static_cast<std::size_t>(bytes);
  return ReadStatus::kRead;
}

// The size found beforehand is only a hint: the file may grow while it is read.
ReadStatus ReadAll(HANDLE file, std::size_t sizeHint, std::string& text) {
  text.reserve(sizeHint);
  char buffer[16384];
  while (true) {
    DWORD count = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr)) return ReadStatus::kCannotRead;
    if (count == 0) return ReadStatus::kRead;
    if (text.size() + count > kMaxFileBytes) return ReadStatus::kTooLarge;
    text.append(buffer, count);
  }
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

// ".NAME.tmp-XXXXXX" beside the target, never a file that exists.
std::pair<std::wstring, OwnedHandle> CreateTemporaryBeside(const fs::path& target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring suffix = L".tmp-";
    for (int i = 0; i < 6; ++i) suffix += static_cast<wchar_t>(kLetters[letter(random)]);
    std::wstring name =
        (target.parent_path() / (L"." + target.filename().wstring() + suffix)).wstring();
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

// A replaced file keeps what the user set on it: hidden, not indexed, not archived. A
// read-only file is not replaced at all, as Windows itself refuses to write it.
bool TakeAttributesOf(const std::wstring& target, const std::wstring& temporary) {
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  const DWORD kept = attributes & kKept;
  return SetFileAttributesW(temporary.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL) != FALSE;
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const OwnedHandle file = Open(PathOf(path).wstring(), GENERIC_READ, OPEN_EXISTING);
  if (!file) return FileText{ReadStatus::kCannotOpen, {}};
  std::size_t size = 0;
  const ReadStatus readable = CheckReadable(file.get(), size);
  if (readable != ReadStatus::kRead) return FileText{readable, {}};
  std::string text;
  try {
    const ReadStatus status = ReadAll(file.get(), size, text);
    if (status != ReadStatus::kRead) return FileText{status, {}};
  } catch (const std::bad_alloc&) {
    return FileText{ReadStatus::kNoMemory, {}};
  }
  return FileText{ReadStatus::kRead, std::move(text)};
}

bool ReplaceFile(const std::string& path, std::string_view text) {
  const fs::path targetPath = PathOf(path);
  const std::wstring target = targetPath.wstring();
  auto [temporaryName, file] = CreateTemporaryBeside(targetPath);
  if (!file) return false;
  if (FillAndClose(std::move(file), text) && TakeAttributesOf(target, temporaryName) &&
      MoveFileExW(temporaryName.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporaryName.c_str());
  return false;
}

}  // namespace loa::file_io
