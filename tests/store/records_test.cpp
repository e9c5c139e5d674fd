// The bytes of a new data file, as other copies of the program expect them.
#include "store/records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/family.h"

namespace tav::test {
namespace {

template <typename T>
T at(const std::string& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(NewFile, HeaderSlotsAndSizeAreExactlyAsStored) {
  Family f(400, 1500, "Smiths");
  f.db.closeDatabase();
  const std::string bytes = fileBytes(f.path());
  ASSERT_EQ(bytes.size(), 322816u);  // 616 + 400 x 123 + 1500 x 182, no note lines

  EXPECT_EQ(bytes.substr(0, 16), std::string("Kovabin\0\0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(bytes.substr(16, 4), std::string("2.2\0", 4));
  EXPECT_EQ(bytes.substr(24, 7), std::string("Smiths\0", 7));
  EXPECT_EQ(bytes.substr(56, 17), std::string("22/12/2026 09:05\0", 17));
  EXPECT_EQ(bytes.substr(80, 17), std::string("22/12/2026 09:05\0", 17));
  EXPECT_EQ(at<std::int16_t>(bytes, 104), 1);  // day first
  EXPECT_EQ(at<std::int16_t>(bytes, 106), 0);  // long dates
  EXPECT_EQ(bytes[108], '/');
  EXPECT_EQ(bytes[109], 1);  // chart line width
  EXPECT_EQ(bytes[110], 4);
  EXPECT_EQ(bytes[111], 9);
  EXPECT_EQ(at<std::int16_t>(bytes, 112), 1900);
  EXPECT_EQ(at<std::int16_t>(bytes, 116), 1500);
  EXPECT_EQ(at<std::int16_t>(bytes, 118), 400);
  EXPECT_EQ(at<std::int16_t>(bytes, 120), -1);
  EXPECT_EQ(at<std::int16_t>(bytes, 122), -1);
  EXPECT_EQ(at<std::int16_t>(bytes, 124), 0);
  EXPECT_EQ(at<std::int16_t>(bytes, 126), 0);
  EXPECT_EQ(bytes[128], 'i');
  for (int off : {136, 140, 144, 148}) EXPECT_EQ(at<std::int32_t>(bytes, off), -1) << off;

  // Fonts of a 96 pixels-per-inch screen with a 16-pixel system font.
  struct Slot {
    int slot, size, bold;
  } const slots[] = {{0, -12, 1}, {1, -10, 0}, {2, -12, 0}, {3, -15, 1}, {4, -10, 0}, {5, -10, 0}};
  for (const Slot& s : slots) {
    const std::size_t base = 152 + 40 * s.slot;
    EXPECT_EQ(bytes.substr(base, 13), std::string("DejaVu Serif\0", 13)) << s.slot;
    EXPECT_EQ(at<std::int16_t>(bytes, base + 32), s.size) << s.slot;
    EXPECT_EQ(at<std::int16_t>(bytes, base + 36), s.bold) << s.slot;
    EXPECT_EQ(at<std::int16_t>(bytes, base + 38), 0) << s.slot;
  }
  EXPECT_EQ(bytes.substr(152 + 240, 160), std::string(160, '\0'));  // spare slots
  EXPECT_EQ(bytes.substr(552, 64), std::string(64, '\0'));

  // Every slot carries its own number and nothing else.
  for (int n : {1, 2, 400}) {
    const std::size_t p = 616 + (n - 1) * 123;
    EXPECT_EQ(at<std::int16_t>(bytes, p), n);
    EXPECT_EQ(bytes.substr(p + 2, 121), std::string(121, '\0'));
  }
  for (int n : {1, 1500}) {
    const std::size_t e = 49816 + (n - 1) * 182;
    EXPECT_EQ(at<std::int16_t>(bytes, e), n);
    EXPECT_EQ(bytes.substr(e + 2, 180), std::string(180, '\0'));
  }
}

TEST(NewFile, ClockCursorAdvancesEveryEighthOfTheSlots) {
  Family f(50, 100);
  // 150 slots: a frame every 18 slots gives eight advances after the first frame.
  ASSERT_FALSE(f.host.clockFrames.empty());
  EXPECT_EQ(f.host.clockFrames.front(), 0);
  EXPECT_EQ(f.host.clockFrames.size(), 1u + 150 / 18);
  EXPECT_EQ(f.host.clockFrames[8], 0);  // frames wrap after 7
}

TEST(FileSize, EstimateIsWholeKilobytes) {
  EXPECT_EQ(Database::fileSizeEstimate(400, 1500), 315);
  EXPECT_EQ(Database::fileSizeEstimate(1000, 3000), 653);
}

}  // namespace
}  // namespace tav::test
