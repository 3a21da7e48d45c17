/*
 * Takes an flock on a file in the data folder and keeps the open descriptor for as long as the
 * lock is owned. Acquire reports its outcome in the returned object, whose result stays NoLock
 * unless the lock is taken or found held elsewhere. Moves hand the descriptor on, and closing it
 * gives the lock up.
 */
#include "platform/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace puntos {

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
  DataFolderLock lock;
  lock.path_ = folder / "puntos.lock";
  std::error_code ec;
  // A failure here is not checked, because the open below then fails too and supplies the reason.
  std::filesystem::create_directories(folder, ec);
  // O_NONBLOCK: a FIFO in the lock's place must not stop the start.
  const int fd = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    lock.detail_ = "cannot use " + lock.path_.string() + ": not a regular file";
    return lock;
  }
  if (fd < 0) {
    // A folder that takes no lock file takes no progress either: the store
    // opens read-only there, so two copies cannot overwrite each other.
    lock.detail_ = "cannot open " + lock.path_.string() + ": " + std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since pread and close may overwrite errno.
    const int error = errno;
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    if (error == EWOULDBLOCK) {
      lock.result_ = Result::HeldByOther;
      std::string pid(text, n > 0 ? static_cast<std::size_t>(n) : 0);
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      // The text is empty when the holder has locked the file but not yet written its id.
      lock.detail_ = pid.empty() ? "another process" : "process " + pid;
    } else {
      lock.detail_ = "cannot lock " + lock.path_.string() + ": " + std::strerror(error);
    }
    return lock;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Without the cut, 678 written over 12345 would leave a stray 5 on a second line.
  if (::ftruncate(fd, 0) == 0) {
    // The id only serves the message, so the lock counts as held even when this write fails.
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  lock.fd_ = fd;
  lock.result_ = Result::Held;
  return lock;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : result_(other.result_),
      detail_(std::move(other.detail_)),
      path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    result_ = other.result_;
    detail_ = std::move(other.detail_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace puntos
