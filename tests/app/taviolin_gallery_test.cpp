// `taviolin --gallery` run as a person would run it, on the offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/family.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

// Runs the program through env, whose leading NAME=value arguments set variables for the child
// alone and leave the test's own environment untouched. `args` follow --gallery: the picture
// directory, then optionally a file to show.
ProgramRun gallery(const TempDir& dir, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"QT_QPA_PLATFORM=offscreen",
                                  "XDG_CONFIG_HOME=" + dir.file("config"),
                                  "XDG_RUNTIME_DIR=" + dir.file("runtime"), TAVIOLIN, "--gallery"};
  all.insert(all.end(), args.begin(), args.end());
  std::filesystem::create_directories(dir.file("runtime"));
  // The XDG rules ask for a runtime directory that only its owner can use.
  std::filesystem::permissions(dir.file("runtime"), std::filesystem::perms::owner_all);
  return runProgram("/usr/bin/env", all);
}

TEST(GalleryCommand, PicturesEveryDialogAndWithAFileTheWindowsThatShowIt) {
  Family f;
  f.person("Smith", "Ann", 'F').born(1900);
  // Closed first, because the gallery opens the same file from another process.
  f.db.closeDatabase();
  TempDir dir;
  // The user's own settings, which the gallery must leave as they are.
  std::filesystem::create_directories(dir.file("config"));
  const std::string settings = dir.file("config/Kovabin.ini");
  // Written before the run and compared byte for byte after it, so even a reordered or added entry
  // fails the test.
  const std::string before = "[Recently Used Files]\nFile1=/home/ann/OURS.KVB\n";
  std::ofstream(settings) << before;
  const ProgramRun run = gallery(dir, {dir.file("pictures"), f.path()});
  // Stops the test here on a failed run, with the program's error output, rather than reporting
  // each missing picture.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fileBytes(settings), before) << "the sample file is no recent file of the user's";
  for (const char* name : {"FileNewDlgBox", "OptionsDlgBox", "GoNameDlgBox", "AboutDlgBox",
                           "LineWidthDlgBox", "DetailsDlgBox", "GoRefnoDlgBox", "OldVersionDlgBox",
                           "Kovabin", "Kovabin-open", "Personal", "Events", "CheckDlgBox",
                           "PrintErrDlgBox", "ErrorWindow", "ErrorWindow-results",
                           // The extract and the GEDCOM exchange.
                           "ExtractDlgBox", "ExtDoneDlgBox", "ExtractGCDlgBox", "ExtGCDoneDlgBox",
                           "GCHeaderDlgBox", "LoadGCDoneDlgBox"}) {
    const auto png = dir.file("pictures/") + name + ".png";
    EXPECT_TRUE(std::filesystem::exists(png)) << name;
    // A PNG file starts with a byte that is not text, followed by the letters "PNG", hence the
    // offset of 1.
    EXPECT_EQ(fileBytes(png).substr(1, 3), "PNG") << name;
  }
  // A picture that failed to render is also caught by its message, even if its name is not in the
  // list above.
  EXPECT_EQ(run.err.find("could not render"), std::string::npos) << run.err;
}

// No file is passed here, so only one dialog and the main window are looked for.
TEST(GalleryCommand, WithoutAFileTheDialogsAndTheMainWindowStillCome) {
  TempDir dir;
  const ProgramRun run = gallery(dir, {dir.file("pictures")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("pictures/AboutDlgBox.png")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("pictures/Kovabin.png")));
}

}  // namespace
}  // namespace tav::test
