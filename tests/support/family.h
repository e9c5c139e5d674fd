#pragma once
// Builds small data files for tests, so that a test reads as the family it
// sets up:
//   Family f;
//   int ann = f.person("Smith", "Ann", 'F').born(1900);
//   int tom = f.person("Smith", "Tom", 'M').born(1925).parents(0, ann);
// Everything goes through the store's own operations, as the dialogs do.
#include <filesystem>
#include <string>

#include "store/database.h"
#include "support/faulty_file.h"
#include "support/recording_host.h"

namespace tav::test {

// A folder of its own under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

class Family;

class PersonRef {
 public:
  PersonRef(Family& family, int refno) : family_(family), refno_(refno) {}
  operator int() const { return refno_; }
  int refno() const { return refno_; }
  PersonRef& born(int year, int month = 0, int day = 0, const std::string& place = "",
                  const std::string& source = "");
  PersonRef& baptised(int year, int month = 0, int day = 0, const std::string& place = "");
  PersonRef& died(int year, int month = 0, int day = 0, const std::string& place = "");
  // Sets the parents of the person's birth (creating the birth if needed).
  PersonRef& parents(int parent1, int parent2);
  PersonRef& notes(const std::string& text);

 private:
  Family& family_;
  int refno_;
};

struct EventFields {
  int day = 0, month = 0, year = 0;
  std::string place, source;
};

class Family {
 public:
  // A new, open data file of the given capacity in a folder of its own.
  explicit Family(int people = 50, int events = 100, const std::string& title = "Test family");
  ~Family();

  PersonRef person(const std::string& surname, const std::string& forenames = "", char sex = 0);
  // Creates an event naming up to three people and returns its refno.
  int event(char type, int p0, int p1 = -1, int p2 = -1, const EventFields& fields = {});
  int marriage(int spouse1, int spouse2, int year = 0, int month = 0, int day = 0,
               const std::string& place = "");
  // Sets the notes of a person ('P') or event ('E') through writePerson/writeEvent.
  void setNotes(char kind, int refno, const std::string& text);
  // Closes the file (flushing the header) and opens it again.
  void reopen();
  // Damages the file on disk between a close and a reopen, as another
  // program (or a failing disk) would while the program is not running.
  // `writeInto` receives the file's path; the typed form writes one value.
  template <typename Damage>
  void damage(Damage writeInto);
  template <typename T>
  void damage(std::int64_t offset, T value);
  std::string path() const { return path_; }
  // The file's capacity, known while it is closed too.
  int people() const { return people_; }
  int events() const { return events_; }

  RecordingHost host;
  FaultyFileSystem files;
  TempDir dir;
  Database db;

 private:
  std::string path_;
  int people_;
  int events_;
};

// Reads a whole file's bytes.
std::string fileBytes(const std::string& path);
// Overwrites bytes of a file in place (the file must exist), to damage it.
void pokeBytes(const std::string& path, std::int64_t offset, const void* data, std::size_t n);
template <typename T>
void poke(const std::string& path, std::int64_t offset, T value) {
  pokeBytes(path, offset, &value, sizeof value);
}
// Cuts or extends a file to `size` bytes.
void resizeFile(const std::string& path, std::uintmax_t size);

template <typename Damage>
void Family::damage(Damage writeInto) {
  db.closeDatabase();
  writeInto(path_);
  reopen();
}

template <typename T>
void Family::damage(std::int64_t offset, T value) {
  damage([&](const std::string& path) { poke(path, offset, value); });
}

}  // namespace tav::test
