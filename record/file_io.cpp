#include "record/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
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
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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
  if (::fstat(fd, &status) != 0) return ReadStatus::CannotRead;
  if (!S_ISREG(status.st_mode)) return ReadStatus::NotRegular;
  if (static_cast<std::size_t>(status.st_size) > kMaxFileBytes) return ReadStatus::TooLarge;
  size = static_cast<std::size_t>(status.st_size);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return ReadStatus::CannotRead;
  return ReadStatus::Read;
}

// What the system says of the error, in its own words; empty for none.
std::string SystemWords(int error) {
  return error != 0 ? std::generic_category().message(error) : std::string();
}

// A file that could not be opened or read, errno telling why.
FileText Unread(ReadStatus status) {
  return FileText{status, {}, SystemWords(errno)};
}

// The size found beforehand is only a hint: the file may grow while it is read, and
// some regular files (those of /proc) claim to be empty.
ReadStatus ReadAll(int fd, std::size_t sizeHint, std::string& text) {
  text.reserve(sizeHint);
  char buffer[16384];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ReadStatus::CannotRead;
    if (count == 0) return ReadStatus::Read;
    if (text.size() + static_cast<std::size_t>(count) > kMaxFileBytes) return ReadStatus::TooLarge;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

// "dir/name" gives "dir/", a bare name gives "".
std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a save to path must replace: symbolic links are followed to the file
// they name, so that the link stays and its target gets the game. A dangling link
// names the file to create. Nothing on a loop of links, errno telling why.
std::optional<std::string> ResolveLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return std::nullopt;
    if (length == 0 || static_cast<std::size_t>(length) == sizeof target) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string named(target, static_cast<std::size_t>(length));
    path = named.front() == '/' ? named : FolderPrefix(path) + named;
  }
  errno = ELOOP;
  return std::nullopt;
}

// A replaced file keeps its permission bits. A new one gets those of any other new file,
// where a temporary file would give the owner alone.
mode_t PermissionsFor(const std::optional<struct stat>& replaced) {
  constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
  if (replaced) return replaced->st_mode & kPermissionBits;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// What stands at the target now, if anything; a save replaces only a regular file that
// it may write. Without any write bit a file is read-only even to the superuser, as a
// file that its owner made read-only should not change under a program run as root. A
// file system mounted read-only fails the save, errno saying so.
SaveStatus CheckTarget(const std::string& target, std::optional<struct stat>& replaced) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) return SaveStatus::Saved;
  if (!S_ISREG(status.st_mode)) return SaveStatus::NotRegular;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return SaveStatus::ReadOnly;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EROFS) return SaveStatus::Failed;
    if (errno == EACCES) return SaveStatus::ReadOnly;
  }
  replaced = status;
  return SaveStatus::Saved;
}

// The new file gets the owner and group of the one it replaces, where this user may give
// them: the superuser any, anyone else a group of their own. False when it could not.
bool KeepOwner(int fd, const std::optional<struct stat>& replaced) {
  struct stat created {};
  if (!replaced || ::fstat(fd, &created) != 0) return true;
  if (created.st_uid == replaced->st_uid && created.st_gid == replaced->st_gid) return true;
  if (::fchown(fd, replaced->st_uid, replaced->st_gid) == 0) return true;
  return ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) == 0 &&
         created.st_uid == replaced->st_uid;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new file's owner, permissions and content, on the disk before it takes the
// target's name. The owner comes first, as a change of owner may clear permission bits.
bool Fill(int fd, std::string_view text, const std::optional<struct stat>& replaced,
          bool& ownerKept) {
  ownerKept = KeepOwner(fd, replaced);
  return ::fchmod(fd, PermissionsFor(replaced)) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
}

std::string FolderOf(const std::string& folderPrefix) {
  return folderPrefix.empty() ? "." : folderPrefix;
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

// What a save killed before its rename left in the folder: temporary files of this
// user's that nothing has written to for a while. Whatever cannot be removed stays.
void RemoveLeftovers(const std::string& folderPrefix) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(FolderOf(folderPrefix).c_str()),
                                                   ::closedir);
  if (!folder) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(folder.get())) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat status {};
    if (::fstatat(::dirfd(folder.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        now - status.st_mtime < kLeftoverAge.count()) {
      continue;
    }
    ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
  }
}

constexpr int kNameAttempts = 100;

// A file without a name in the folder, where the system and the file system have them.
Descriptor OpenUnnamed(const std::string& folderPrefix) {
#ifdef O_TMPFILE
  return Descriptor(::open(FolderOf(folderPrefix).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
#else
  (void)folderPrefix;
  return Descriptor(-1);
#endif
}

// Gives the unnamed file a temporary name in the folder: through /proc, which any user
// may, or else directly, which needs a privilege. Empty when neither works.
std::string NameUnnamed(const Descriptor& file, const std::string& folderPrefix) {
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = folderPrefix + NewTemporaryName();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        ::linkat(file.get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
      return name;
    }
    if (errno != EEXIST) break;
  }
  return {};
}

Descriptor CreateNamed(const std::string& folderPrefix, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = folderPrefix + NewTemporaryName();
    Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.valid() || errno != EEXIST) return file;
  }
  return Descriptor(-1);
}

struct Written {
  std::string name;  // empty when nothing was written
  bool ownerKept = true;
  int error = 0;  // errno of what failed, when nothing was written
};

// What a failed write leaves: its temporary file, if it got a name, is removed, and the
// error that made it fail is kept.
Written Discarded(const std::string& name, int error) {
  if (!name.empty()) ::unlink(name.c_str());
  Written failed;
  failed.error = error;
  return failed;
}

SaveResult FailedWith(int error) {
  return {SaveStatus::Failed, SystemWords(error)};
}

// The new file, complete and on the disk, under a temporary name in the folder. It is
// written without a name where it can be, so that nothing is left if the program is
// killed meanwhile; where it cannot be named afterwards (no /proc), it is written anew.
Written WriteTemporary(const std::string& folderPrefix, std::string_view text,
                       const std::optional<struct stat>& replaced) {
  Written written;
  Descriptor unnamed = OpenUnnamed(folderPrefix);
  if (unnamed.valid()) {
    if (!Fill(unnamed.get(), text, replaced, written.ownerKept)) return Discarded({}, errno);
    written.name = NameUnnamed(unnamed, folderPrefix);
    if (!written.name.empty()) {
      if (unnamed.Close()) return written;
      return Discarded(written.name, errno);
    }
  }
  Descriptor named = CreateNamed(folderPrefix, written.name);
  if (!named.valid()) return Discarded({}, errno);
  const bool filled = Fill(named.get(), text, replaced, written.ownerKept);
  const int fillError = errno;
  if (named.Close() && filled) return written;
  return Discarded(written.name, filled ? errno : fillError);
}

}  // namespace

FileText ReadWholeFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) return Unread(ReadStatus::CannotOpen);
  std::size_t size = 0;
  const ReadStatus readable = CheckReadable(file.get(), size);
  if (readable == ReadStatus::CannotRead) return Unread(readable);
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

// A target with further hard links is replaced like any other file: the name saved to
// gets the new game and its other names keep the old one. Writing into the shared file
// in place would keep the link, but a save failing half-way would then damage it.
SaveResult ReplaceFile(const std::string& path, std::string_view text) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return FailedWith(errno);
  std::optional<struct stat> replaced;
  const SaveStatus allowed = CheckTarget(*target, replaced);
  if (allowed == SaveStatus::Failed) return FailedWith(errno);
  if (allowed != SaveStatus::Saved) return {allowed};
  const std::string folder = FolderPrefix(*target);
  RemoveLeftovers(folder);
  const FileSizeSignalIgnored ignored;
  const Written written = WriteTemporary(folder, text, replaced);
  if (written.name.empty()) return FailedWith(written.error);
  if (::rename(written.name.c_str(), target->c_str()) != 0) {
    return FailedWith(Discarded(written.name, errno).error);
  }
  SyncFolder(folder);
  return {written.ownerKept ? SaveStatus::Saved : SaveStatus::SavedAsNewOwner};
}

}  // namespace loa::file_io
