#include <filesystem>

#include "platform/file.h"

namespace tav {

ReplacementFile::ReplacementFile(FileSystem& files, std::string target)
    : files_(files), target_(std::move(target)), temporary_(target_ + kSuffix) {
  // Whatever stands in the target's place must be a file we may replace,
  // and not one that another instance holds open.
  std::error_code ec;
  const auto status = std::filesystem::status(target_, ec);
  if (std::filesystem::exists(status) &&
      (!std::filesystem::is_regular_file(status) || files_.isLockedOrMissing(target_))) {
    return;
  }
  file_ = files_.create(temporary_);
  created_ = file_ != nullptr;
}

ReplacementFile::~ReplacementFile() {
  file_.reset();
  if (created_ && !placed_) files_.remove(temporary_);
}

PositionedFile* ReplacementFile::reopen() {
  if (file_ == nullptr) return nullptr;
  file_.reset();
  file_ = files_.openExclusive(temporary_);
  return file_.get();
}

bool ReplacementFile::commit() {
  if (file_ == nullptr) return false;
  const bool synced = file_->sync() && !file_->failed();
  file_.reset();
  if (synced && files_.rename(temporary_, target_)) {
    placed_ = true;
    return true;
  }
  return false;
}

}  // namespace tav
