/*
 * Adds reports to an error list and checks the text formed from them, line by line and as a
 * summary, up to the point where the list is full.
 */
#include "check/error_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "resources/messages.h"

namespace tav::test {
namespace {

TEST(ErrorList, FormsLinesAsTheErrorWindowShowsThem) {
  auto list = std::make_unique<ErrorList>();
  list->addReport(12, MSG_UNKNOWN_SEX, 'P');
  list->addReport(7, MSG_INCOMPATIBLE_DATES, 'E');
  list->addReport(-1, MSG_USED_PEOPLE_WRONG, 'G');
  // A refno of 0 or -1 leaves out the subject, so the line starts with the message itself even for
  // kind 'P'.
  list->addReport(0, MSG_NOT_RELATED, 'P');
  EXPECT_EQ(list->lineText(0), "Person 12 is of unknown sex");
  EXPECT_EQ(list->lineText(1), "Event 7 refers to people with incompatible dates");
  EXPECT_EQ(list->lineText(2), "The count of used people slots was wrong");
  EXPECT_EQ(list->lineText(3), "is not related to any other person");
}

TEST(ErrorList, SummarySaysErrorOrWarningForOneReportOnly) {
  auto list = std::make_unique<ErrorList>();
  EXPECT_EQ(list->summaryText(), "The check reported 0 errors and warnings");
  list->addReport(1, MSG_UNKNOWN_SEX, 'P');
  EXPECT_EQ(list->summaryText(), "The check reported 1 error or warning");
  list->addReport(2, MSG_UNKNOWN_SEX, 'P');
  EXPECT_EQ(list->summaryText(), "The check reported 2 errors and warnings");
}

TEST(ErrorList, TheThousandthPlaceSaysTheCheckWasAbandoned) {
  auto list = std::make_unique<ErrorList>();
  for (int i = 1; i <= 999; ++i) ASSERT_TRUE(list->addReport(i, MSG_UNKNOWN_SEX, 'P'));
  // The thousandth call returns false but still fills place 999 with the closing entry; the call
  // after it changes nothing.
  EXPECT_FALSE(list->addReport(1000, MSG_UNKNOWN_SEX, 'P'));
  EXPECT_FALSE(list->addReport(1001, MSG_UNKNOWN_SEX, 'P'));
  ASSERT_EQ(list->count(), 1000);
  // The closing entry belongs to no record, hence no kind and no refno, yet the summary counts it
  // among the 1000.
  EXPECT_EQ((*list)[999].kind, 0);
  EXPECT_EQ((*list)[999].refno, -1);
  EXPECT_EQ(list->lineText(999), "Too many errors found, the check has been abandoned");
  EXPECT_EQ(list->summaryText(), "The check reported 1000 errors and warnings");
}

}  // namespace
}  // namespace tav::test
