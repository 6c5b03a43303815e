#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

// The header's ReplaceFile is this program's, not the macro of the Windows headers.
#undef ReplaceFile

#include "record/file_io.h"
#include "record/system_names.h"

namespace loa::file_io {

namespace {

namespace fs = std::filesystem;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

using system_names::PathOf;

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
    return ReadStatus::NotRegular;
  }
  const std::uint64_t bytes =
      static_cast<std::uint64_t>(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
  if (bytes > kMaxFileBytes) return ReadStatus::TooLarge;
  size = static_cast<std::size_t>(bytes);
  return ReadStatus::Read;
}

// The size found beforehand is only a hint: the file may grow while it is read.
ReadStatus ReadAll(HANDLE file, std::size_t sizeHint, std::string& text) {
  text.reserve(sizeHint);
  char buffer[16384];
  while (true) {
    DWORD count = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr)) return ReadStatus::CannotRead;
    if (count == 0) return ReadStatus::Read;
    if (text.size() + count > kMaxFileBytes) return ReadStatus::TooLarge;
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

// A new temporary file in the target's folder, never a file that exists.
std::pair<std::wstring, OwnedHandle> CreateTemporaryBeside(const fs::path& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = (target.parent_path() / PathOf(NewTemporaryName())).wstring();
    OwnedHandle file = Open(name, GENERIC_WRITE, CREATE_NEW);
    if (file) return {std::move(name), std::move(file)};
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return {};
}

// What a save killed before its rename left in the folder: temporary files that nothing
// has written to for a while. Whatever cannot be removed, being open, stays.
void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    if (!IsTemporaryName(system_names::TextOf(entry->path().filename()))) continue;
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    const auto written = entry->last_write_time(ignored);
    if (!ignored && now - written >= kLeftoverAge) DeleteFileW(entry->path().c_str());
  }
}

// The data is on the disk before the file takes the target's name. A failed write leaves
// its error as the last one, whatever closing the file does.
bool FillAndClose(OwnedHandle file, std::string_view text) {
  const bool written = WriteAll(file.get(), text) && FlushFileBuffers(file.get());
  const DWORD error = GetLastError();
  const bool closed = CloseHandle(file.release()) != FALSE;
  if (!written) SetLastError(error);
  return written && closed;
}

// A replaced file keeps what the user set on it: hidden, not indexed, not archived.
bool TakeAttributesOf(DWORD attributes, const std::wstring& temporary) {
  constexpr DWORD kKept =
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  const DWORD kept = attributes & kKept;
  return SetFileAttributesW(temporary.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL) != FALSE;
}

// What Windows says of the error, in the language of the user, without the line break
// and full stop that end its sentences.
std::string SystemWords(DWORD error) {
  wchar_t* words = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  if (length == 0) return "error " + std::to_string(error);
  std::wstring text(words, length);
  LocalFree(words);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L'.'))
    text.pop_back();
  const std::u8string utf8 = fs::path(text).u8string();
  return std::string(utf8.begin(), utf8.end());
}

// A file that could not be opened or read, the last error telling why.
FileText Unread(ReadStatus status) {
  const DWORD error = GetLastError();
  return FileText{status, {}, error != 0 ? SystemWords(error) : std::string()};
}

SaveResult FailedWith(DWORD error) {
  return {SaveStatus::Failed, error != 0 ? SystemWords(error) : std::string()};
}

// Only a file on a disk is replaced, never a folder or a device ("NUL", "COM1"), and not
// a read-only file, as Windows itself refuses to write it.
SaveStatus CheckTarget(const std::wstring& target, DWORD& attributes) {
  attributes = GetFileAttributesW(target.c_str());
  const OwnedHandle existing = Open(target, 0, OPEN_EXISTING);
  if (!existing) return SaveStatus::Saved;
  if (GetFileType(existing.get()) != FILE_TYPE_DISK || attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return SaveStatus::NotRegular;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return SaveStatus::ReadOnly;
  return SaveStatus::Saved;
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const OwnedHandle file = Open(PathOf(path).wstring(), GENERIC_READ, OPEN_EXISTING);
  if (!file) return Unread(ReadStatus::CannotOpen);
  std::size_t size = 0;
  const ReadStatus readable = CheckReadable(file.get(), size);
  if (readable != ReadStatus::Read) return FileText{readable, {}};
  std::string text;
  try {
    const ReadStatus status = ReadAll(file.get(), size, text);
    if (status == ReadStatus::CannotRead) return Unread(status);
    if (status != ReadStatus::Read) return FileText{status, {}};
  } catch (const std::bad_alloc&) {
    return FileText{ReadStatus::NoMemory, {}};
  }
  return FileText{ReadStatus::Read, std::move(text)};
}

SaveResult ReplaceFile(const std::string& path, std::string_view text) {
  const fs::path targetPath = PathOf(path);
  const std::wstring target = targetPath.wstring();
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  const SaveStatus allowed = CheckTarget(target, attributes);
  if (allowed != SaveStatus::Saved) return {allowed};
  RemoveLeftovers(targetPath.parent_path());
  auto [temporaryName, file] = CreateTemporaryBeside(targetPath);
  if (!file) return FailedWith(GetLastError());
  if (FillAndClose(std::move(file), text) && TakeAttributesOf(attributes, temporaryName) &&
      MoveFileExW(temporaryName.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {SaveStatus::Saved};
  }
  const DWORD error = GetLastError();
  DeleteFileW(temporaryName.c_str());
  return FailedWith(error);
}

}  // namespace loa::file_io
