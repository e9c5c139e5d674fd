#pragma once
// Counting the writes a command makes, and keeping the syncs out of the
// timings (they are measured on their own).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/file.h"

namespace tav::bench {

// The host's files, counting every write and those that touch the header.
class CountingFileSystem : public FileSystem {
 public:
  std::unique_ptr<PositionedFile> openExclusive(const std::string& path) override;
  std::unique_ptr<PositionedFile> create(const std::string& path) override;
  std::unique_ptr<PositionedFile> openForReading(const std::string& path) override;
  bool isLockedOrMissing(const std::string& path) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;

  int writes = 0;
  int headerWrites = 0;
  int syncs = 0;
};

// Puts the counts of `files` on the benchmark's line.
void reportWrites(benchmark::State& state, const CountingFileSystem& files);

// While it lives, fdatasync returns at once: timings leave the disk out.
class SyncsSkipped {
 public:
  SyncsSkipped();
  ~SyncsSkipped();
  SyncsSkipped(const SyncsSkipped&) = delete;
  SyncsSkipped& operator=(const SyncsSkipped&) = delete;

 private:
  int (*saved_)(int);
};

}  // namespace tav::bench
