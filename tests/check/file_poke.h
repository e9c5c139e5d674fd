#pragma once
// Damages a data file the way a crash or a faulty disk would: bytes written
// straight into the file while the database is closed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/family.h"

namespace tav::test {

inline void pokeBytes(const std::string& path, std::int64_t offset, const void* data,
                      std::size_t n) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(file.is_open()) << path;
  file.seekp(offset);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
  ASSERT_TRUE(file.good());
}

template <typename T>
void poke(const std::string& path, std::int64_t offset, T value) {
  pokeBytes(path, offset, &value, sizeof value);
}

template <typename T>
T peek(const std::string& path, std::int64_t offset) {
  const std::string bytes = fileBytes(path);
  T value{};
  if (offset + static_cast<std::int64_t>(sizeof value) <= static_cast<std::int64_t>(bytes.size())) {
    std::memcpy(&value, bytes.data() + offset, sizeof value);
  }
  return value;
}

// Where fields lie in a file of the family's capacity.
inline std::int64_t personField(int refno, std::size_t field) {
  return personOffset(refno) + static_cast<std::int64_t>(field);
}
inline std::int64_t eventField(const Family& f, int refno, std::size_t field) {
  return eventOffset(f.db.maxPeople, refno) + static_cast<std::int64_t>(field);
}
inline std::int64_t headerField(std::size_t field) { return static_cast<std::int64_t>(field); }

// Closes the family's file, lets `damage` write into it, and opens it again
// with the store's open sequence.
template <typename Damage>
void damageFile(Family& f, Damage damage) {
  f.db.closeDatabase();
  damage(f.path());
  f.db.path = f.path();
  ASSERT_EQ(f.db.openFile(0), 1);
  f.host.clear();
}

}  // namespace tav::test
