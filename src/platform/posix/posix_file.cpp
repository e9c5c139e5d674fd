#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/posix/posix_calls.h"

namespace tav {
namespace {

// A file read and written in place. A held file (one opened for writing,
// under our lock) is read once and then served from memory, so that the
// many small reads of the records cost no system call; writes go straight
// to the disk and into the copy, so every short transfer is still seen. A
// file opened for reading only is read where it is asked, block by block,
// whatever its size.
//
// A held file deleted from its folder while open would take every record
// written since with it when closed: the next write puts it back at its
// path from the copy first, and fails when that cannot be done.
class PosixFile final : public PositionedFile {
 public:
  PosixFile(int fd, bool held, std::string path = {})
      : fd_(fd), held_(held), path_(std::move(path)) {}
  ~PosixFile() override { ::close(fd_); }

  std::int64_t seek(std::int64_t offset) override {
    if (offset < 0) return -1;
    pos_ = offset;
    return pos_;
  }
  std::int64_t seekEnd() override {
    const std::int64_t size = loaded_ ? static_cast<std::int64_t>(copy_.size()) : statSize();
    if (size < 0) return -1;
    pos_ = size;
    return pos_;
  }
  std::size_t read(void* buffer, std::size_t n) override {
    if (!held_) return readAt(fd_, buffer, n);
    if (!load() || pos_ >= static_cast<std::int64_t>(copy_.size())) return 0;
    const auto at = static_cast<std::size_t>(pos_);
    const std::size_t done = std::min(n, copy_.size() - at);
    std::memcpy(buffer, copy_.data() + at, done);
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }
  std::size_t write(const void* buffer, std::size_t n) override {
    if (held_ && (!load() || !stillInItsFolder())) return 0;
    std::size_t done = 0;
    const auto* p = static_cast<const char*>(buffer);
    while (done < n) {
      const ssize_t r =
          posixCalls().pwrite(fd_, p + done, n - done, static_cast<off_t>(pos_ + done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        failed_ = true;
        break;
      }
      done += static_cast<std::size_t>(r);
    }
    if (held_) {
      const auto at = static_cast<std::size_t>(pos_);
      if (at + done > copy_.size()) copy_.resize(at + done, 0);  // a gap reads back as zeros
      std::memcpy(copy_.data() + at, p, done);
    }
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }
  bool sync() override {
    int r;
    while ((r = posixCalls().fdatasync(fd_)) != 0 && errno == EINTR) {
    }
    if (r != 0) failed_ = true;
    return r == 0;
  }
  bool failed() const override { return failed_; }

 private:
  std::int64_t statSize() const {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
  }

  // Reads up to `n` bytes at the position. Coming up short of the file's
  // size is an error, not its end.
  std::size_t readAt(int fd, void* buffer, std::size_t n) {
    std::size_t done = 0;
    auto* p = static_cast<char*>(buffer);
    while (done < n) {
      const ssize_t r = posixCalls().pread(fd, p + done, n - done, static_cast<off_t>(pos_ + done));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0 || (r == 0 && pos_ + static_cast<std::int64_t>(done) < statSize())) failed_ = true;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }

  // True when the file still has a name, or has been given its name back
  // holding the copy, under a new lock, on the disk.
  bool stillInItsFolder() {
    struct stat st {};
    if (path_.empty() || ::fstat(fd_, &st) != 0 || st.st_nlink > 0) return true;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (fd < 0) {
      failed_ = true;
      return false;
    }
    std::size_t done = 0;
    while (done < copy_.size()) {
      const ssize_t r = posixCalls().pwrite(fd, copy_.data() + done, copy_.size() - done,
                                            static_cast<off_t>(done));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      done += static_cast<std::size_t>(r);
    }
    if (done < copy_.size() || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        posixCalls().fdatasync(fd) != 0) {
      ::close(fd);
      ::unlink(path_.c_str());  // a part copy must not pass for the file
      failed_ = true;
      return false;
    }
    ::close(fd_);
    fd_ = fd;
    return true;
  }

  bool load() {
    if (loaded_) return true;
    if (failed_) return false;
    const std::int64_t size = statSize();
    bool fits = true;
    try {
      copy_.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    } catch (const std::bad_alloc&) {
      fits = false;
    }
    const std::int64_t keep = pos_;
    pos_ = 0;
    const bool whole = size >= 0 && fits && readAt(fd_, copy_.data(), copy_.size()) == copy_.size();
    pos_ = keep;
    if (!whole) {
      failed_ = true;
      copy_.clear();
      copy_.shrink_to_fit();
      return false;
    }
    loaded_ = true;
    return true;
  }

  int fd_;
  bool held_;
  std::string path_;
  std::int64_t pos_ = 0;
  bool loaded_ = false;
  bool failed_ = false;
  std::vector<char> copy_;
};

bool lockExclusive(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Opens without waiting (a pipe would wait for its other end) and keeps
// only regular files.
int openRegular(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<PositionedFile> openExclusive(const std::string& path) override {
    const int fd = openRegular(path, O_RDWR);
    if (fd < 0) return nullptr;
    if (!lockExclusive(fd)) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd, true, path);
  }
  std::unique_ptr<PositionedFile> create(const std::string& path) override {
    const int fd = openRegular(path, O_RDWR | O_CREAT);
    if (fd < 0) return nullptr;
    // Truncate only once the lock is ours, so that a file open in another
    // instance is never emptied under it.
    if (!lockExclusive(fd) || ::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd, true, path);
  }
  std::unique_ptr<PositionedFile> openForReading(const std::string& path) override {
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFile>(fd, false);
  }
  bool isLockedOrMissing(const std::string& path) override {
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0) return true;
    const bool locked = !lockExclusive(fd);
    ::close(fd);  // releases our probe lock
    return locked;
  }
  bool rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
};

}  // namespace

PosixCalls& posixCalls() {
  static PosixCalls calls{::pread, ::pwrite, ::fdatasync};
  return calls;
}

FileSystem& hostFileSystem() {
  static PosixFileSystem fs;
  return fs;
}

bool sameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace tav
