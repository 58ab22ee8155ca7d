#pragma once
// Opening a file the library writes under a name it did not just make (a
// download's part, its log, the reset mailbox): never through a link at the
// name, never into a pipe, another user's file or a second name of another
// file, which would each take the bytes somewhere else.
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvalink {

inline bool IsOwnFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

// A descriptor for writing (made with mode when missing; emptied when
// truncate, else every write appends), or -1 with errno set (EPERM for a
// name that is no file of this user's own).
inline int OpenOwnFile(const std::string& path, bool truncate, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (truncate ? 0 : O_APPEND),
                        mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !IsOwnFile(st) || ::fcntl(fd, F_SETFL, truncate ? 0 : O_APPEND) != 0 ||
      (truncate && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  return fd;
}

// The same as a stream.
inline FILE* OpenOwnStream(const std::string& path, bool truncate, mode_t mode) {
  const int fd = OpenOwnFile(path, truncate, mode);
  if (fd < 0) return nullptr;
  FILE* file = ::fdopen(fd, truncate ? "wb" : "ab");
  if (!file) ::close(fd);
  return file;
}

// Writes the whole text; false when any of it did not go.
inline bool WriteOwnFile(const std::string& path, const std::string& text, bool truncate, mode_t mode) {
  const int fd = OpenOwnFile(path, truncate, mode);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0 && done == text.size();
}

}  // namespace corvalink
