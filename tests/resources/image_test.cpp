// The pictures built into the program: each a whole PNG file of the size
// its use needs, with an alpha channel so that it lies cleanly on any
// background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "resources/images.h"

namespace tav::res {
namespace {

struct PngHeader {
  bool valid = false;
  std::uint32_t width = 0, height = 0;
  int colourType = -1;
  bool ends = false;  // the last chunk is IEND
};

std::uint32_t bigEndian(std::span<const unsigned char> d, std::size_t at) {
  return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 |
         std::uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// Walks the chunks of a PNG file far enough to know its size and that it is whole.
PngHeader readPng(std::span<const unsigned char> d) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PngHeader h;
  if (d.size() < 8 + 25 || !std::equal(std::begin(kSignature), std::end(kSignature), d.begin()))
    return h;
  if (std::string(d.begin() + 12, d.begin() + 16) != "IHDR") return h;
  h.width = bigEndian(d, 16);
  h.height = bigEndian(d, 20);
  h.colourType = d[25];
  std::size_t at = 8;
  std::string last;
  while (at + 12 <= d.size()) {
    const std::uint32_t length = bigEndian(d, at);
    last.assign(d.begin() + at + 4, d.begin() + at + 8);
    if (length > d.size() - at - 12) return h;
    at += 12 + length;
  }
  h.ends = at == d.size() && last == "IEND";
  h.valid = true;
  return h;
}

constexpr int kRgba = 6;

TEST(Images, AreWholePngFilesOfTheirSize) {
  struct Case {
    std::string_view name;
    std::uint32_t width, height;
  };
  const std::vector<Case> cases = {
      {"Kovabin", 64, 64}, {"Ancest", 64, 64},  {kTreeIcon, 64, 64},  {"Clock1", 32, 32},
      {"Clock2", 32, 32},  {"Clock3", 32, 32},  {"Clock4", 32, 32},   {"Clock5", 32, 32},
      {"Clock6", 32, 32},  {"Clock7", 32, 32},  {"Clock8", 32, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const PngHeader h = readPng(imageData(c.name));
    ASSERT_TRUE(h.valid);
    EXPECT_TRUE(h.ends);
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, c.height);
    EXPECT_EQ(h.colourType, kRgba);
  }
}

TEST(Images, TitlePictureFitsTheFirstMainWindow) {
  // The main window opens 490 by 360 pixels; the title is centred in what is
  // left above the help bar and should not be cut off there.
  const PngHeader h = readPng(imageData("title"));
  ASSERT_TRUE(h.valid);
  EXPECT_TRUE(h.ends);
  EXPECT_EQ(h.colourType, kRgba);
  EXPECT_GE(h.width, 200u);
  EXPECT_LE(h.width, 460u);
  EXPECT_LE(h.height, 260u);
}

TEST(Images, ClockFramesAllDiffer) {
  // Each frame moves the hand on; two equal frames would make the clock stall.
  std::vector<std::vector<unsigned char>> frames;
  for (int i = 1; i <= 8; ++i) {
    auto d = imageData("Clock" + std::to_string(i));
    ASSERT_FALSE(d.empty()) << i;
    for (const auto& earlier : frames)
      EXPECT_FALSE(std::equal(d.begin(), d.end(), earlier.begin(), earlier.end())) << i;
    frames.emplace_back(d.begin(), d.end());
  }
}

TEST(Images, AreFoundByNameInAnyCaseAndOnlyByName) {
  EXPECT_EQ(imageData("KOVABIN").data(), imageData("Kovabin").data());
  EXPECT_EQ(imageData("clock3").data(), imageData("Clock3").data());
  EXPECT_TRUE(imageData("Clock9").empty());
  EXPECT_TRUE(imageData("Clock").empty());
  EXPECT_TRUE(imageData("").empty());
}

}  // namespace
}  // namespace tav::res
