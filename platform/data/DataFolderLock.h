#pragma once
// One running game per data folder: an exclusive lock on <folder>/puntos.lock
// (flock), held while this object lives and dropped by the system when the
// process ends, however it ends. The holder's process id is written into the
// file so that a second start can say which process holds it.

#include <filesystem>
#include <optional>
#include <string>

namespace puntos {

class DataFolderLock {
 public:
  enum class Result {
    Held,         // this process holds the lock
    HeldByOther,  // another process holds it; `detail` names it
    NoLock,       // the folder takes no lock file (read-only); `detail` says why
  };

  // Takes the lock on `folder`, making the folder when needed.
  static DataFolderLock Acquire(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Result result() const { return result_; }
  const std::string& detail() const { return detail_; }
  // The lock file's path.
  const std::filesystem::path& path() const { return path_; }

 private:
  DataFolderLock() = default;

  Result result_ = Result::NoLock;
  std::string detail_;
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace puntos
