#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <cstdio>

#include "platform/file.h"

namespace tav {
namespace {

// A file whose contents are read once and then served from memory. Writes
// go straight to the disk (and into the copy), so every short transfer is
// still seen; the copy stays true because the file is held under our lock
// or opened for reading only.
class PosixFile final : public PositionedFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  std::int64_t seek(std::int64_t offset) override {
    if (offset < 0) return -1;
    pos_ = offset;
    return pos_;
  }
  std::int64_t seekEnd() override {
    if (!load()) return -1;
    pos_ = static_cast<std::int64_t>(copy_.size());
    return pos_;
  }
  std::size_t read(void* buffer, std::size_t n) override {
    if (!load() || pos_ >= static_cast<std::int64_t>(copy_.size())) return 0;
    const auto at = static_cast<std::size_t>(pos_);
    const std::size_t done = std::min(n, copy_.size() - at);
    std::memcpy(buffer, copy_.data() + at, done);
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }
  std::size_t write(const void* buffer, std::size_t n) override {
    if (!load()) return 0;
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buffer);
    while (done < n) {
      ssize_t r = ::pwrite(fd_, p + done, n - done, static_cast<off_t>(pos_) + static_cast<off_t>(done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    const auto at = static_cast<std::size_t>(pos_);
    if (at + done > copy_.size()) copy_.resize(at + done, 0);  // a gap reads back as zeros
    std::memcpy(copy_.data() + at, p, done);
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }

 private:
  bool load() {
    if (loaded_) return true;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return false;
    copy_.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < copy_.size()) {
      ssize_t r = ::pread(fd_, copy_.data() + done, copy_.size() - done, static_cast<off_t>(done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    copy_.resize(done);
    loaded_ = true;
    return true;
  }

  int fd_;
  std::int64_t pos_ = 0;
  bool loaded_ = false;
  std::vector<char> copy_;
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
