#include "write_count.h"

#include "platform/posix/posix_calls.h"
#include "store/records.h"

namespace tav::bench {
namespace {

class CountingFile final : public PositionedFile {
 public:
  CountingFile(std::unique_ptr<PositionedFile> inner, CountingFileSystem& fs)
      : inner_(std::move(inner)), fs_(fs) {}
  std::int64_t seek(std::int64_t offset) override { return at_ = inner_->seek(offset); }
  std::int64_t seekEnd() override { return at_ = inner_->seekEnd(); }
  std::size_t read(void* buffer, std::size_t n) override {
    const std::size_t done = inner_->read(buffer, n);
    at_ += static_cast<std::int64_t>(done);
    return done;
  }
  std::size_t write(const void* buffer, std::size_t n) override {
    ++fs_.writes;
    // Judged by where the write starts: one at kHeaderSize - 1 counts even if it runs on past the
    // header, one at kHeaderSize does not.
    if (at_ < kHeaderSize) ++fs_.headerWrites;
    const std::size_t done = inner_->write(buffer, n);
    at_ += static_cast<std::int64_t>(done);
    return done;
  }
  bool sync() override { return ++fs_.syncs, inner_->sync(); }
  bool failed() const override { return inner_->failed(); }

 private:
  std::unique_ptr<PositionedFile> inner_;
  // Must outlive the file, which keeps only this reference.
  CountingFileSystem& fs_;
  std::int64_t at_ = 0;
};

// 0 is what fdatasync returns on success.
int skippedSync(int) {
  return 0;
}

}  // namespace

std::unique_ptr<PositionedFile> CountingFileSystem::openExclusive(const std::string& path) {
  auto f = hostFileSystem().openExclusive(path);
  return f ? std::make_unique<CountingFile>(std::move(f), *this) : nullptr;
}
std::unique_ptr<PositionedFile> CountingFileSystem::create(const std::string& path) {
  auto f = hostFileSystem().create(path);
  return f ? std::make_unique<CountingFile>(std::move(f), *this) : nullptr;
}
std::unique_ptr<PositionedFile> CountingFileSystem::openForReading(const std::string& path) {
  return hostFileSystem().openForReading(path);
}
bool CountingFileSystem::isLockedOrMissing(const std::string& path) {
  return hostFileSystem().isLockedOrMissing(path);
}
bool CountingFileSystem::rename(const std::string& from, const std::string& to) {
  return hostFileSystem().rename(from, to);
}
bool CountingFileSystem::remove(const std::string& path) {
  return hostFileSystem().remove(path);
}

void reportWrites(benchmark::State& state, const CountingFileSystem& files) {
  state.counters["writes"] = files.writes;
  state.counters["header_writes"] = files.headerWrites;
  state.counters["syncs"] = files.syncs;
}

SyncsSkipped::SyncsSkipped() : saved_(posixCalls().fdatasync) {
  posixCalls().fdatasync = skippedSync;
}
SyncsSkipped::~SyncsSkipped() {
  posixCalls().fdatasync = saved_;
}

}  // namespace tav::bench
