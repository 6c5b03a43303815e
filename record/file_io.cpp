#include "record/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace loa::file_io {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// mkstemp creates its file readable by the owner only; a saved game gets the
// permissions of any other new file.
bool GiveUsualPermissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0;
}

bool FillAndClose(int fd, std::string_view text) {
  const bool written = GiveUsualPermissions(fd) && WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  return written && closed;
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return FileText{ReadStatus::kCannotOpen, {}};
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
  if (std::ferror(file.get())) return FileText{ReadStatus::kCannotRead, {}};
  return FileText{ReadStatus::kRead, std::move(text)};
}

bool ReplaceFile(const std::string& path, std::string_view text) {
  std::string temporaryName = path + ".XXXXXX";
  const int fd = ::mkstemp(temporaryName.data());
  if (fd < 0) return false;
  if (FillAndClose(fd, text) && std::rename(temporaryName.c_str(), path.c_str()) == 0) return true;
  std::remove(temporaryName.c_str());
  return false;
}

}  // namespace loa::file_io
