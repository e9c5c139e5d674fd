#pragma once
// A file system over the host's that fails on purpose: the n-th read, write
// or positioning from now on transfers short or lands elsewhere, or every
// write after the n-th is lost as in a kill. Counting is shared by every
// file it opened.
#include <memory>
#include <string>

#include "platform/file.h"

namespace tav::test {

class FaultyFileSystem : public FileSystem {
 public:
  enum class Op { kRead, kWrite, kSeek, kSeekEnd };

  // The `n`-th call (1 = the next one) of kind `op` fails: a read or write
  // moves one byte fewer than asked, a positioning lands one byte further.
  void failOn(Op op, int n = 1);
  // Every call of kind `op` fails from the `n`-th on.
  void failFrom(Op op, int n = 1);
  // Every write after the `n`-th from now on moves nothing, and no file
  // reaches the disk any more: what a kill after that write leaves.
  void stopWritesAfter(int n);
  void heal();
  // Calls of kind `op` made so far.
  int calls(Op op) const { return counts_[static_cast<int>(op)]; }

  // Whether the call being made now fails (used by the files).
  bool shouldFail(Op op);
  // Whether writes were stopped (used by the files).
  bool stopped() const {
    return stopAfter_ >= 0 && counts_[static_cast<int>(Op::kWrite)] > stopAfter_;
  }

  std::unique_ptr<PositionedFile> openExclusive(const std::string& path) override;
  std::unique_ptr<PositionedFile> create(const std::string& path) override;
  std::unique_ptr<PositionedFile> openForReading(const std::string& path) override;
  bool isLockedOrMissing(const std::string& path) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  // Makes openExclusive and create fail.
  bool refuseOpen = false;

 private:
  std::unique_ptr<PositionedFile> wrap(std::unique_ptr<PositionedFile> file);
  int counts_[4] = {};
  int failAt_[4] = {};
  bool sticky_[4] = {};
  int stopAfter_ = -1;
};

}  // namespace tav::test
