/*
 * Wraps the host's files so that chosen calls go wrong at a predictable point. A FaultyFile asks
 * the FaultyFileSystem that opened it about each seek, read and write; that object counts the
 * calls by kind and decides which fail, so it must outlive its files. Failures are armed relative
 * to the calls already made, and heal disarms them without resetting the counts.
 */
#include "support/faulty_file.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

class FaultyFile final : public PositionedFile {
 public:
  FaultyFile(std::unique_ptr<PositionedFile> inner, FaultyFileSystem& fs)
      : inner_(std::move(inner)), fs_(fs) {}

  std::int64_t seek(std::int64_t offset) override {
    // The inner file really moves: seek(100) goes to 101, so a caller that ignores the result
    // works one byte off.
    if (fs_.shouldFail(Op::kSeek)) return inner_->seek(offset + 1);
    return inner_->seek(offset);
  }
  std::int64_t seekEnd() override {
    // Unlike a failed seek, this leaves the inner file where it was.
    if (fs_.shouldFail(Op::kSeekEnd)) return -1;
    return inner_->seekEnd();
  }
  std::size_t read(void* buffer, std::size_t n) override {
    // n is unsigned, so n - 1 would wrap round for an empty read.
    if (fs_.shouldFail(Op::kRead)) return n == 0 ? 0 : inner_->read(buffer, n - 1);
    return inner_->read(buffer, n);
  }
  std::size_t write(const void* buffer, std::size_t n) override {
    // Must come before stopped(), which compares the count including this call: after
    // stopWritesAfter(2) the third write is the first one lost.
    const bool fail = fs_.shouldFail(Op::kWrite);
    if (fs_.stopped()) return 0;
    if (fail) return n == 0 ? 0 : inner_->write(buffer, n - 1);
    return inner_->write(buffer, n);
  }
  bool sync() override { return !fs_.stopped() && inner_->sync(); }
  bool failed() const override { return inner_->failed(); }

 private:
  std::unique_ptr<PositionedFile> inner_;
  FaultyFileSystem& fs_;
};

}  // namespace

void FaultyFileSystem::failOn(Op op, int n) {
  const int i = static_cast<int>(op);
  // Stored as an absolute call number: with 5 calls made, n = 2 arms call 7.
  failAt_[i] = counts_[i] + n;
  sticky_[i] = false;
}

void FaultyFileSystem::failFrom(Op op, int n) {
  failOn(op, n);
  sticky_[static_cast<int>(op)] = true;
}

void FaultyFileSystem::stopWritesAfter(int n) {
  stopAfter_ = counts_[static_cast<int>(Op::kWrite)] + n;
}

void FaultyFileSystem::heal() {
  stopAfter_ = -1;
  for (int i = 0; i < 4; ++i) {
    failAt_[i] = 0;
    sticky_[i] = false;
  }
  refuseOpen = false;
}

bool FaultyFileSystem::shouldFail(Op op) {
  const int i = static_cast<int>(op);
  const int call = ++counts_[i];
  // 0 means not armed; call numbers start at 1.
  if (failAt_[i] == 0) return false;
  return sticky_[i] ? call >= failAt_[i] : call == failAt_[i];
}

std::unique_ptr<PositionedFile> FaultyFileSystem::wrap(std::unique_ptr<PositionedFile> file) {
  if (file == nullptr) return nullptr;
  return std::make_unique<FaultyFile>(std::move(file), *this);
}

std::unique_ptr<PositionedFile> FaultyFileSystem::openExclusive(const std::string& path) {
  if (refuseOpen) return nullptr;
  return wrap(hostFileSystem().openExclusive(path));
}

std::unique_ptr<PositionedFile> FaultyFileSystem::create(const std::string& path) {
  if (refuseOpen) return nullptr;
  return wrap(hostFileSystem().create(path));
}

std::unique_ptr<PositionedFile> FaultyFileSystem::openForReading(const std::string& path) {
  // refuseOpen has no effect here, but the file's calls are still counted and can fail.
  return wrap(hostFileSystem().openForReading(path));
}

bool FaultyFileSystem::isLockedOrMissing(const std::string& path) {
  return hostFileSystem().isLockedOrMissing(path);
}

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
  // Once writes have stopped a rename is refused too, while remove still goes through.
  if (stopped()) return false;
  return hostFileSystem().rename(from, to);
}

bool FaultyFileSystem::remove(const std::string& path) {
  return hostFileSystem().remove(path);
}

}  // namespace tav::test
