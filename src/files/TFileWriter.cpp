// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFileWriter.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace {

// Links followed before the target counts as a loop (the kernel's own limit).
constexpr int MaxLinks = 40;
// Bytes of the target's name kept in the temporary name, so that it stays
// within the 255 bytes a name may have.
constexpr std::size_t MaxNameInTemporary = 200;
constexpr std::size_t RandomLetters = 12;
// Names tried before giving up when each one is taken.
constexpr int MaxAttempts = 100;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the link at `path` points to, or the errno.
int ReadLink(const std::string& path, std::string& target) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) < buffer.size()) {
      target.assign(buffer.data(), static_cast<std::size_t>(length));
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The file that writing `path` replaces: `path` itself, or the end of the
// chain of symbolic links that starts there (a link to a missing file gives
// that file). Returns 0 or the errno.
int FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
    if (links == MaxLinks) return ELOOP;
    std::string next;
    if (const int error = ReadLink(target, next); error != 0) return error;
    if (next.empty()) return ENOENT;
    target = next.front() == '/' ? next : FolderOf(target) + '/' + next;
  }
}

// `name` cut to at most `size` bytes, not inside a UTF-8 character.
std::string Prefix(const std::string& name, std::size_t size) {
  if (name.size() <= size) return name;
  while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80) --size;
  return name.substr(0, size);
}

// A temporary name for `name`: "." + name + "." + random letters and digits.
int TemporaryName(const std::string& name, std::string& temporary) {
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[RandomLetters];
  ssize_t got = 0;
  do got = getrandom(random, sizeof random, 0);
  while (got < 0 && errno == EINTR);
  if (got < 0) return errno;
  if (static_cast<std::size_t>(got) != sizeof random) return EIO;
  temporary = '.' + Prefix(name, MaxNameInTemporary) + '.';
  for (const unsigned char byte : random) temporary += Letters[byte % (sizeof Letters - 1)];
  return 0;
}

// Writes all of `bytes` to `fd`, going on after partial writes and
// interruptions. Returns 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;  // no progress and no reason: never for a disk file
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int Sync(int fd) {
  int result = 0;
  do result = fsync(fd);
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

// Writes `bytes` to a new temporary file in the folder `folder` and moves it
// over `name` there; the steps after the folder was opened.
int WriteInFolder(int folder, const std::string& name, std::string_view bytes) {
  // The target as it is now: its mode is kept, and what may not be replaced
  // is refused before anything is written.
  struct stat status {};
  bool exists = true;
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    exists = false;
  }
  if (exists) {
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  }

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    if (const int error = TemporaryName(name, temporary); error != 0) return error;
    fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                exists ? S_IRUSR | S_IWUSR : 0666);
    if (fd < 0 && (errno != EEXIST || attempt + 1 == MaxAttempts)) return errno;
  }

  int error = 0;
  if (exists && fchmod(fd, status.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0) error = Sync(fd);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) error = errno;
  if (error != 0) {
    // The temporary file is ours alone; removing it cannot harm the target.
    unlinkat(folder, temporary.c_str(), 0);
    return error;
  }

  // The new name is made lasting by flushing the folder. A folder that may
  // not be read cannot be opened for that, and some file systems cannot
  // flush a folder: there the rename is as lasting as it gets.
  const int sync = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sync < 0) return errno == EACCES ? 0 : errno;
  error = Sync(sync);
  if (error == EINVAL) error = 0;
  if (close(sync) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int TFileWriter::Write(const std::string& path, std::string_view bytes) {
  if (path.empty()) return ENOENT;
  std::string target;
  if (const int error = FollowLinks(path, target); error != 0) return error;
  const std::string name = NameOf(target);
  if (name.empty() || name == "." || name == "..") return EISDIR;
  // The folder is opened once, so that every step happens in the same folder
  // even if it is renamed meanwhile. O_PATH needs no permission to read it.
  const int folder = open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return errno;
  const int error = WriteInFolder(folder, name, bytes);
  close(folder);  // opened for its path only: nothing to flush, nothing to lose
  return error;
}
