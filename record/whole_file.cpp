#include "record/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace record {

namespace {

constexpr const char* kNotRegular = "Not a regular file";

std::string SystemReason(int error) { return std::strerror(error); }

std::string KindReason(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? SystemReason(EISDIR) : kNotRegular;
}

// Closes the descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int get() const { return fd_; }
  int Close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Appends what the descriptor reads until its end or until bytes holds
// most; false, with errno set, when a read fails.
bool ReadOn(int fd, std::string& bytes, size_t most) {
  char block[8192];
  while (bytes.size() < most) {
    const ssize_t n = ::read(fd, block, std::min(sizeof block, most - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    bytes.append(block, static_cast<size_t>(n));
  }
  return true;
}

ExactRead CannotOpen(std::string reason) {
  return {ExactRead::Outcome::CannotOpen, {}, std::move(reason)};
}

ExactRead WrongLength() { return {ExactRead::Outcome::WrongLength, {}, {}}; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save lands in: the target of a symbolic link, so the link stays.
std::string SaveTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
  }
  return path;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

ExactRead ReadExactLength(const std::string& path, size_t length) {
  // Look before opening: opening a device or a FIFO can block or act.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return CannotOpen(SystemReason(errno));
  if (!S_ISREG(st.st_mode)) return CannotOpen(KindReason(st));

  // O_NONBLOCK: should the path become a FIFO after the look, the open still
  // returns at once and the check below refuses it.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return CannotOpen(SystemReason(errno));
  if (::fstat(fd.get(), &st) != 0) return CannotOpen(SystemReason(errno));
  if (!S_ISREG(st.st_mode)) return CannotOpen(KindReason(st));
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) != length) {
    return WrongLength();
  }

  // One byte more than expected shows a file that grew since the look.
  std::string bytes;
  if (!ReadOn(fd.get(), bytes, length + 1)) return CannotOpen(SystemReason(errno));
  if (bytes.size() != length) return WrongLength();
  return {ExactRead::Outcome::Read, std::move(bytes), {}};
}

std::optional<std::string> ReadUpTo(const std::string& path, size_t most) {
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string bytes;
  if (!ReadOn(fd.get(), bytes, most)) return std::nullopt;
  return bytes;
}

WriteResult ReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return {false, SystemReason(ENOENT)};
  if (path.back() == '/') return {false, SystemReason(EISDIR)};
  const std::string target = SaveTarget(path);

  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return {false, SystemReason(errno)};
  // Renaming over a folder fails anyway; renaming over a device or a FIFO
  // would silently replace it, so neither is taken for an item file.
  if (exists && !S_ISREG(old.st_mode)) return {false, KindReason(old)};
  // The rename needs only the folder's permission; a file the user may not
  // write is refused as a plain write to it would be.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return {false, SystemReason(errno)};
  }

  const std::string folder = FolderOf(target);
  std::string temp = folder + "/.item-save-XXXXXX";
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return {false, SystemReason(errno)};

  auto fail = [&temp, &fd](int error) {
    fd.Close();
    ::unlink(temp.c_str());
    return WriteResult{false, SystemReason(error)};
  };

  if (!WriteAll(fd.get(), bytes)) return fail(errno);
  // The permission bits matter more than the owner; a failure of either still
  // leaves a good file, so neither stops the save. An ordinary user may not
  // give a file away but may keep its group when a member of it.
  if (exists) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        (void)::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
      }
    }
    (void)::fchmod(fd.get(), old.st_mode & 07777);
  } else {
    (void)::fchmod(fd.get(), NewFileMode());
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.Close() != 0) return fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return {true, {}};
}

}  // namespace record
