#include "record/file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>

namespace loa::file_io {

namespace {

// Symbolic links followed before a chain of them counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closing can report a write that failed late, so a writer must look at it.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
ReadStatus CheckReadable(int fd, std::size_t& size) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return ReadStatus::kCannotRead;
  if (!S_ISREG(status.st_mode)) return ReadStatus::kNotRegular;
  if (static_cast<std::size_t>(status.st_size) > kMaxFileBytes) return ReadStatus::kTooLarge;
  size = static_cast<std::size_t>(status.st_size);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return ReadStatus::kCannotRead;
  return ReadStatus::kRead;
}

// The size found beforehand is only a hint: the file may grow while it is read, and
// some regular files (those of /proc) claim to be empty.
ReadStatus ReadAll(int fd, std::size_t sizeHint, std::string& text) {
  text.reserve(sizeHint);
  char buffer[16384];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ReadStatus::kCannotRead;
    if (count == 0) return ReadStatus::kRead;
    if (text.size() + static_cast<std::size_t>(count) > kMaxFileBytes) return ReadStatus::kTooLarge;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// "dir/name" gives "dir/", a bare name gives "".
std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a save to path must replace: symbolic links are followed to the file
// they name, so that the link stays and its target gets the game. A dangling link
// names the file to create. Nothing on a loop of links.
std::optional<std::string> ResolveLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return std::nullopt;
    const std::string named(target, static_cast<std::size_t>(length));
    path = named.front() == '/' ? named : FolderPrefix(path) + named;
  }
  return std::nullopt;
}

// A replaced file keeps its permission bits. A new one gets those of any other new file,
// where mkstemp would give the owner alone.
mode_t PermissionsFor(const std::string& target) {
  constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & kPermissionBits;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FillAndClose(Descriptor& file, std::string_view text, mode_t permissions) {
  const bool written = ::fchmod(file.get(), permissions) == 0 && WriteAll(file.get(), text) &&
                       ::fsync(file.get()) == 0;
  const bool closed = file.Close();
  return written && closed;
}

// Under a limit on file sizes, writing past it raises SIGXFSZ, which ends the process
// by default. Ignored for the time of a save, the write fails with EFBIG instead and
// the save fails like any other; the program's own disposition comes back afterwards.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (saved_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool saved_ = false;
};

// The renamed entry survives a crash of the machine only once its folder is on disk.
// The new file is in place by then, so a failure here cannot make the save a failure.
void SyncFolder(const std::string& folderPrefix) {
  const std::string folder = folderPrefix.empty() ? "." : folderPrefix;
  const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.valid()) ::fsync(descriptor.get());
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) return FileText{ReadStatus::kCannotOpen, {}};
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

// A target with further hard links is replaced like any other file: the name saved to
// gets the new game and its other names keep the old one. Writing into the shared file
// in place would keep the link, but a save failing half-way would then damage it.
bool ReplaceFile(const std::string& path, std::string_view text) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return false;
  const std::string folder = FolderPrefix(*target);
  std::string temporaryName = folder + "." + BaseName(*target) + ".tmp-XXXXXX";
  const FileSizeSignalIgnored ignored;
  Descriptor temporary(::mkstemp(temporaryName.data()));
  if (!temporary.valid()) return false;
  if (FillAndClose(temporary, text, PermissionsFor(*target)) &&
      ::rename(temporaryName.c_str(), target->c_str()) == 0) {
    SyncFolder(folder);
    return true;
  }
  ::unlink(temporaryName.c_str());
  return false;
}

}  // namespace loa::file_io
