#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file.h"

namespace tav {
namespace {

class PosixFile final : public PositionedFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  std::int64_t seek(std::int64_t offset) override {
    off_t r = ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
    return r < 0 ? -1 : static_cast<std::int64_t>(r);
  }
  std::int64_t seekEnd() override {
    off_t r = ::lseek(fd_, 0, SEEK_END);
    return r < 0 ? -1 : static_cast<std::int64_t>(r);
  }
  std::size_t read(void* buffer, std::size_t n) override {
    std::size_t done = 0;
    auto* p = static_cast<char*>(buffer);
    while (done < n) {
      ssize_t r = ::read(fd_, p + done, n - done);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    return done;
  }
  std::size_t write(const void* buffer, std::size_t n) override {
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buffer);
    while (done < n) {
      ssize_t r = ::write(fd_, p + done, n - done);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    return done;
  }

 private:
  int fd_;
};

bool lockExclusive(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<PositionedFile> openExclusive(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (!lockExclusive(fd)) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd);
  }
  std::unique_ptr<PositionedFile> create(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // Truncate only once the lock is ours, so that a file open in another
    // instance is never emptied under it.
    if (!lockExclusive(fd) || ::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd);
  }
  std::unique_ptr<PositionedFile> openForReading(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFile>(fd);
  }
  bool isLockedOrMissing(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    bool locked = !lockExclusive(fd);
    ::close(fd);  // releases our probe lock
    return locked;
  }
  bool rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

}  // namespace

FileSystem& hostFileSystem() {
  static PosixFileSystem fs;
  return fs;
}

}  // namespace tav
