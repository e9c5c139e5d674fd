#pragma once
// Positioned access to files: the only way the program touches a data file.
// Every transfer reports how much it moved and every positioning where it
// ended up, so that callers can tell short transfers and wrong positions
// from success. Tests substitute a file that fails on purpose.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tav {

class PositionedFile {
 public:
  PositionedFile() = default;
  PositionedFile(const PositionedFile&) = delete;
  PositionedFile& operator=(const PositionedFile&) = delete;
  virtual ~PositionedFile() = default;

  // Moves to `offset` bytes from the start. Returns the position reached,
  // or -1 when the file could not be positioned at all.
  virtual std::int64_t seek(std::int64_t offset) = 0;
  // Moves to the end. Returns the position reached (the file's size), or -1.
  virtual std::int64_t seekEnd() = 0;
  // Reads up to `n` bytes at the current position; returns the number read
  // (fewer than `n` at the end of the file or on an error).
  virtual std::size_t read(void* buffer, std::size_t n) = 0;
  // Writes `n` bytes at the current position; returns the number written.
  virtual std::size_t write(const void* buffer, std::size_t n) = 0;
  // Puts what was written on the disk itself (not only in the system's
  // cache), so that a power cut keeps it; false when the disk refused.
  virtual bool sync() = 0;
  // True once a transfer failed for another reason than the end of the
  // file: a read error, or a file that ended before its stated size.
  virtual bool failed() const = 0;
};

class FileSystem {
 public:
  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;
  virtual ~FileSystem() = default;

  // Only regular files are opened: a pipe or a device as a file to read
  // or write would wait for ever, or never end.
  //
  // Opens an existing file for reading and writing, holding an exclusive
  // advisory lock so that no other instance can write it while it is open.
  // Null when the file does not exist, cannot be opened, or is locked.
  virtual std::unique_ptr<PositionedFile> openExclusive(const std::string& path) = 0;
  // Creates `path` empty (replacing a file of that name) for reading and
  // writing, locked as above. Null on failure; a file locked by another
  // instance is left untouched.
  virtual std::unique_ptr<PositionedFile> create(const std::string& path) = 0;
  // Opens a file for reading only, without a lock. Null on failure.
  virtual std::unique_ptr<PositionedFile> openForReading(const std::string& path) = 0;
  // True when another holder has the file locked (or it cannot be opened).
  virtual bool isLockedOrMissing(const std::string& path) = 0;
  // Renames `from` over `to`; false on failure.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Removes a file; false on failure.
  virtual bool remove(const std::string& path) = 0;
};

// The host's own file system.
FileSystem& hostFileSystem();

// True when both paths name one file (the same text, or one existing file
// reached by two paths); false when either is empty.
bool sameFile(const std::string& a, const std::string& b);

// A new file written under a temporary name beside `target`, which only
// replaces the target once it is complete and on the disk: a kill or a full
// disk part-way leaves the target as it was.
class ReplacementFile {
 public:
  ReplacementFile(FileSystem& files, std::string target);
  // Removes the temporary file unless it was put in place.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // The temporary file; null when it could not be created, or when the
  // target exists and is not a regular file or is held by another instance.
  PositionedFile* file() { return file_.get(); }
  // Closes the temporary file and opens it again under the lock, as a data
  // file is opened, to go on through the file as it was stored; null when
  // it could not be opened.
  PositionedFile* reopen();
  // Syncs and closes the temporary file and renames it over the target;
  // false (the temporary file removed) when any step failed.
  bool commit();

  static constexpr const char* kSuffix = ".tmp~";

 private:
  FileSystem& files_;
  std::string target_;
  std::string temporary_;
  std::unique_ptr<PositionedFile> file_;
  bool created_ = false;
  bool placed_ = false;
};

}  // namespace tav
