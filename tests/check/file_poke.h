#pragma once
// Reads and damages a data file the way a crash or a faulty disk would:
// bytes written straight into the file while the database is closed
// (pokeBytes and poke live in support/family.h).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/family.h"

namespace tav::test {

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
  return eventOffset(f.people(), refno) + static_cast<std::int64_t>(field);
}
inline std::int64_t headerField(std::size_t field) {
  return static_cast<std::int64_t>(field);
}

// Damages the family's file between a close and a reopen (Family::damage) and
// forgets the messages the reopening showed.
template <typename Damage>
void damageFile(Family& f, Damage damage) {
  f.damage(damage);
  f.host.clear();
}

}  // namespace tav::test
