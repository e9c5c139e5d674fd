#include "resources/strings.h"

#include <gtest/gtest.h>

#include "resources/version.h"

namespace tav {
namespace {

TEST(StringTable, TextsTheStoreShows) {
  EXPECT_EQ(res::stringText(7), "The specified file could not be opened");
  EXPECT_EQ(res::stringText(75), "An error occurred attempting to read person %d");
  EXPECT_EQ(res::stringText(223), "This file was created with a different version of Taviolin");
  EXPECT_EQ(res::stringText(23), "January");
  EXPECT_EQ(res::stringText(34), "December");
  EXPECT_EQ(res::stringText(0), "");
  EXPECT_EQ(res::stringText(100000), "");
}

TEST(StringTable, EveryTextFitsAMessageBoxLine) {
  for (int id = 0; id < 1000; ++id) {
    EXPECT_LE(res::stringText(id).size(), 79u) << id;
  }
}

}  // namespace
}  // namespace tav
