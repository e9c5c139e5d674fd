/*
 * Checks that bytes 1 to 255 of the code page survive conversion to UTF-8 and back, and that UTF-8
 * which is malformed or off the page gives no value.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const auto back = utf8ToCp1252(cp1252ToUtf8(one));
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, one) << b;
  }
}

TEST(Cp1252, TheHighPageAndWhatItCannotHold) {
  // 0x80 and 0x9C move to U+20AC and U+0153, while 0xE9 keeps its number.
  EXPECT_EQ(cp1252ToUtf8("\x80\xE9\x9C"), "\u20AC\u00E9\u0153");
  EXPECT_EQ(utf8ToCp1252("Zo\u00EB \u2013 \u0160"), std::optional<std::string>("Zo\xEB \x96 \x8A"));
  EXPECT_FALSE(utf8ToCp1252("\u0141\u00F3d\u017A"));  // Ł is not on the page
  EXPECT_FALSE(utf8ToCp1252("\xC3"));                 // cut short
  EXPECT_FALSE(utf8ToCp1252("\xC0\xAF"));             // overlong
  EXPECT_FALSE(utf8ToCp1252("\xED\xA0\x80"));         // a surrogate
}

}  // namespace
}  // namespace tav
