/*
 * Checks the font commands from menu choice to stored setting. A command is mapped to its slot,
 * may be stopped for want of a printer, opens the dialog from the stored slot and puts the chosen
 * font back into the header. Storing and resetting change the header in memory and mark it as
 * changed. The sign of a stored size tells the two kinds of slot apart, so the tests check it
 * after each store.
 */
#include "shell/font_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/person_text.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Commands that do not stand for a single font, such as the reset, give -1, which must not be used
// as an index.
TEST(FontCommands, EachCommandChangesItsOwnSlot) {
  const int slots[][2] = {{CMD_SCREEN_FONT, 0},      {CMD_PRINT_FONT, 1},
                          {CMD_PRINT_CHART_FONT, 2}, {CMD_PRINT_TITLE_FONT, 3},
                          {CMD_CHART_FONT, 4},       {CMD_PRINT_FOOTER_FONT, 5},
                          {CMD_RESET_FONTS, -1},     {CMD_PREFERENCES, -1}};
  for (const auto& s : slots) EXPECT_EQ(fontSlotForCommand(s[0]), s[1]) << s[0];
}

// The title font is the exception among the print commands: it runs without a printer being looked
// for.
TEST(FontCommands, PrintFontsWantADefaultPrinter) {
  for (int command : {CMD_SCREEN_FONT, CMD_PRINT_FONT, CMD_PRINT_CHART_FONT, CMD_PRINT_TITLE_FONT,
                      CMD_CHART_FONT, CMD_PRINT_FOOTER_FONT}) {
    const bool forPrinting = command == CMD_PRINT_FONT || command == CMD_PRINT_CHART_FONT ||
                             command == CMD_PRINT_FOOTER_FONT;
    RecordingHost host;
    int asked = 0;
    // The comma expression counts the call and then answers false, so the test also sees that the
    // printer is asked for once at most.
    const auto noPrinter = [&] { return ++asked, false; };
    EXPECT_EQ(fontCommandMayRun(host, 0, command, noPrinter), !forPrinting) << command;
    EXPECT_EQ(asked, forPrinting ? 1 : 0) << command;
    EXPECT_EQ(host.messageIds(),
              forPrinting ? std::vector<int>{MSG_NO_PRINTER} : std::vector<int>{});
    EXPECT_TRUE(fontCommandMayRun(host, 0, command, [] { return true; })) << command;
  }
}

TEST(FontCommands, TheDialogStartsFromTheStoredSlot) {
  Family f;
  FontSetting& chart = f.db.header.fonts[kChartFont];
  setField(chart.face, "DejaVu Sans");
  chart.size = -1;  // tiny: the dialog shows it as it is, without the chart's floor
  chart.bold = 1;
  // 1 * 96 / 72 gives 1 pixel, whereas a chart drawn with this slot would be held at 4.
  const FontDescription start = fontDialogStart(f.db, kChartFont, 96);
  EXPECT_EQ(start, (FontDescription{1, 700, false, false, "DejaVu Sans"}));
}

TEST(FontCommands, PrintFontsKeepPointsAndTheOthersPixelsPerInch) {
  struct Case {
    int slot;
    int size;
  };
  for (const Case& c : {Case{kPrintFont, 11}, Case{kPrintTitleFont, 11}, Case{kScreenFont, -11},
                        Case{kChartFont, -11}, Case{kPrintChartFont, -11},
                        Case{kPrintFooterFont, -11}}) {
    Family f;
    // The choice carries the height both as -15 pixels and as 11 points, which agree at 96 pixels
    // per inch: 15 * 72 / 96 = 11.25. The print and print title slots store 11, the others -11.
    const ChosenFont chosen{"DejaVu Sans", -15, 11, 700, true};
    ASSERT_TRUE(storeChosenFont(f.db, c.slot, chosen, 96));
    const FontSetting& s = f.db.header.fonts[c.slot];
    EXPECT_EQ(s.size, c.size) << c.slot;
    EXPECT_EQ(s.bold, 1);
    EXPECT_EQ(s.italic, 1);
    EXPECT_STREQ(s.face, "DejaVu Sans");
    EXPECT_TRUE(f.db.headerChanged);
  }
}

// Opening the dialog and pressing OK must not make a font drift. Stored 7 at 96 ppi is shown as 9
// pixels, and 9 * 72 / 96 = 6.75 would shrink to 6 if the fraction were dropped.
TEST(FontCommands, TheSizeTheDialogOpensAtComesBackAtEveryResolution) {
  Family f;
  for (int ppi : {72, 96, 120, 144, 192}) {
    for (int stored : {-6, -7, -9, -10, -11, -13, -15, -36, 8, 12}) {
      for (int slot : {kScreenFont, kChartFont, kPrintChartFont, kPrintFooterFont}) {
        f.db.header.fonts[slot].size = static_cast<std::int16_t>(stored);
        const int points = fontDialogPoints(f.db, slot);
        EXPECT_EQ(points, std::abs(stored));
        // The dialog gives the character height of that many points in whole pixels.
        const int pixels = (points * ppi + 36) / 72;
        ASSERT_TRUE(storeChosenFont(f.db, slot, {"DejaVu Sans", -pixels, points, 400, false}, ppi));
        // These four slots store a negative size whatever they held before, so a stored 8 comes
        // back as -8.
        EXPECT_EQ(f.db.header.fonts[slot].size, -std::abs(stored)) << ppi << " ppi, " << stored;
      }
    }
  }
  // A slot without a size opens the dialog at 10 points.
  f.db.header.fonts[kChartFont].size = 0;
  EXPECT_EQ(fontDialogPoints(f.db, kChartFont), 10);
}

TEST(FontCommands, AFaceTooLongForItsSlotIsNotTaken) {
  Family f;
  // A copy and not a reference, since a reference would follow any change and the comparison would
  // prove nothing.
  const FontSetting before = f.db.header.fonts[kScreenFont];
  // A face of 32 characters plus its ending zero does not fit, and the whole choice is refused
  // instead of being stored with a shortened name.
  EXPECT_FALSE(storeChosenFont(f.db, kScreenFont, {std::string(32, 'F'), -15, 11, 400, false}, 96));
  EXPECT_EQ(std::string(f.db.header.fonts[kScreenFont].face), before.face);
  EXPECT_FALSE(f.db.headerChanged);
}

TEST(FontCommands, ResetPutsTheDefaultsBackAndSaysSo) {
  Family f;
  setField(f.db.header.fonts[kPrintFont].face, "Other");
  f.db.header.fonts[kPrintFont].size = 30;
  resetFonts(f.host, 0, f.db);
  EXPECT_STREQ(f.db.header.fonts[kPrintFont].face, "DejaVu Serif");
  EXPECT_EQ(f.db.header.fonts[kPrintFont].size, -10);
  EXPECT_TRUE(f.db.headerChanged);
  ASSERT_EQ(f.host.messageIds(), std::vector<int>{MSG_FONTS_RESET});
  EXPECT_EQ(f.host.lastMessage().icon, MessageIcon::kWarning);
}

}  // namespace
}  // namespace tav::test
