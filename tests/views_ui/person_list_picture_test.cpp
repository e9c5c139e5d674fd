// The person list drawn by the real painter onto an image, with the metrics
// of a real font: the look a user gets. Set TAV_PICTURE_DIR to keep the
// picture (PersonList.png) for review.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "printing/print_job.h"
#include "platform/file.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "resources/resource_set.h"
#include "settings/font_maker.h"
#include "shell/memory_settings.h"
#include "store/person_text.h"
#include "support/family.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

// The main window is only an owner here, so everything goes to the default handling.
std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

QColor qColour(Color c) { return {c.r, c.g, c.b}; }

// Three generations of a family, and the free slots after them.
void addFamily(Family& f) {
  // Slots are filled in order: James is 1, Ellen 2 and the children follow from 3. The marriage
  // below and the row checks of the test rely on this order.
  const int james = f.person("Ashworth", "James", 'M').born(1821).died(1889);
  const int ellen = f.person("Ashworth", "Ellen", 'F').born(1824).died(1901);
  f.marriage(james, ellen, 1845);
  const char* const children[] = {"William Henry", "Mary Elizabeth", "Thomas", "Sarah Ann",
                                  "John Edward", "Margaret"};
  int year = 1846;
  for (const char* name : children) {
    // The sex is taken from the first letter, which holds for these names only: M and S mark the
    // daughters. A son called Matthew would come out as F.
    auto child = f.person("Ashworth", name, name[0] == 'M' || name[0] == 'S' ? 'F' : 'M');
    child.born(year).parents(james, ellen);
    // Births run 1846, 1848 and so on to 1856. The first five children get a death year, such as
    // 1846 + 61 = 1907, and Margaret, born 1856, gets none.
    if (year < 1855) child.died(year + 61);
    year += 2;
  }
  const int hannah = f.person("Blackwood", "Hannah", 'F').born(1849).died(1920);
  // 3 is William Henry, the first child, so nobody may be added ahead of him.
  f.marriage(3, hannah, 1870);
  for (const char* name : {"Arthur", "Florence May", "Albert Edward", "Edith"}) {
    // `year` is 1858 after the first loop, so these births are 1883, 1886, 1889 and 1892. The
    // letters differ from those above: F and E mark the daughters here.
    f.person("Ashworth", name, name[0] == 'F' || name[0] == 'E' ? 'F' : 'M')
        .born(year + 25)
        .parents(3, hannah);
    year += 3;
  }
  // The last four cover the forms a line can take: no dates, birth only, both, and death only.
  f.person("Carrow", "Robert");
  f.person("Dunmore", "Alice Maud", 'F').born(1880);
  f.person("Ellery", "George Frederick", 'M').born(1878).died(1944);
  f.person("Fairbairn", "Ada", 'F').died(1950);
}

TEST(PersonListPicture, PaintsReadableLinesWithTheHighlightAndTheHintBar) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int argc = 1;
  // A writable array, since `argv` holds plain `char*` and a string literal would not do.
  char name[] = "views_ui_tests";
  char* argv[] = {name, nullptr};
  ASSERT_TRUE(startWindowSystem(argc, argv));
  Family f{100, 300, "Ashworth family of Little Wickham"};
  addFamily(f);
  // The font is chosen before the window opens, and the same header fonts are used below to work
  // out the line height.
  setField(f.db.header.fonts[0].face, "DejaVu Sans");
  f.db.header.fonts[0].size = -10;
  installResources(res::programResources());
  registerClass({.name = "Kovabin", .procedure = MAINWNDPROC});
  registerPersonListClass();
  const WindowHandle main = createWindow({.className = "Kovabin", .style = kVisible});
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  Session session{f.host, hostFileSystem(), settings, f.db, nav, errors, editing, printing, main};
  const WindowHandle w = openPersonList(session);
  ASSERT_NE(w, 0u);
  // Resized and pumped before the client size is read, so the image has the final size.
  moveWindow(w, 0, 0, 520, 480);
  pumpMessages();
  const Size client = clientSize(w);
  // Person 5 is Thomas, the third child.
  nav.CurrentPerson = 5;

  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before the window paints on it.
  image.fill(qColour(systemColor(SystemColor::kWindow)));
  {
    qt::ImageDC dc(image);
    send(w, {.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}, .dc = &dc});
  }
  if (const char* dir = std::getenv("TAV_PICTURE_DIR")) {
    image.save(QString::fromStdString(std::string(dir) + "/PersonList.png"));
  }

  // The line height the window measured, from the same font on the image.
  qt::ImageDC measure(image);
  // Measured and not written as a number, so the row checks hold whatever the metrics of the font.
  measure.selectFont(
      makeFontDescription(f.db.header.fonts, 'S', measure.pixelsPerInchY(), kZoomUnity));
  const int lh = measure.textMetrics().lineHeight();
  // Looks for one pixel of exactly this colour in the left half of a line. Smoothed edges of
  // letters are blends and do not count. The rows from `y0` to `y0 + lh - 1` have to lie within
  // the image.
  const auto rowHas = [&](int y0, QColor colour) {
    for (int y = y0; y < y0 + lh; ++y)
      for (int x = 0; x < client.cx / 2; ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  const QColor highlight = qColour(systemColor(SystemColor::kHighlight));
  const QColor text = qColour(systemColor(SystemColor::kWindowText));
  // The empty first row makes the refno equal to the row number, so person 5 starts at 5 * lh.
  EXPECT_FALSE(rowHas(0, text)) << "the first row stays empty";
  EXPECT_TRUE(rowHas(lh, text)) << "person 1 on the second row";
  EXPECT_TRUE(rowHas(5 * lh, highlight)) << "person 5 highlighted";
  // The row above must be free of the highlight, which catches a bar that is a line off or too
  // tall.
  EXPECT_FALSE(rowHas(4 * lh, highlight));
  EXPECT_EQ(image.pixelColor(client.cx / 2, client.cy - 2),
            qColour(systemColor(SystemColor::kButtonFace)))
      << "the hint bar along the bottom";
  // The list goes before its main window, and both before the session and family, which are
  // locals.
  destroyWindow(w);
  destroyWindow(main);
}

}  // namespace
}  // namespace tav::test
