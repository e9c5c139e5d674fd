// The painter DC on an image, fonts from descriptions and the choice of a
// new file's face, the desktop's colours and screen area.
#include <QApplication>
#include <QImage>
#include <QPalette>

#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Drawing = PlatformTest;

// The image starts all white, so a pixel of another colour must have been drawn by the test.
QImage whiteImage(int cx = 80, int cy = 60) {
  QImage image(cx, cy, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Converts the pixel to the platform's own Color, so that it compares directly with the colours
// given to the DC.
Color at(const QImage& image, int x, int y) { return qt::fromQColor(image.pixelColor(x, y)); }

TEST_F(Drawing, FontHeightFollowsTheSignRule) {
  QImage image = whiteImage();
  qt::ImageDC dc(image);
  // A negative height leaves out the internal leading, so height minus leading must be exactly 20.
  // A positive height includes the leading, which makes the letters themselves smaller than 20.
  dc.selectFont({.height = -20, .face = "DejaVu Sans"});
  const TextMetrics em = dc.textMetrics();
  EXPECT_EQ(em.height - em.internalLeading, 20) << "negative: the character height";
  dc.selectFont({.height = 20, .face = "DejaVu Sans"});
  const TextMetrics cell = dc.textMetrics();
  EXPECT_NEAR(cell.height, 20, 1) << "positive: the cell height";
  EXPECT_LT(cell.height - cell.internalLeading, 20);
  // The first font is selected again because the cell-height font is still current, and the bold
  // comparison must differ in weight alone.
  dc.selectFont({.height = -20, .face = "DejaVu Sans"});
  const int normalWidth = dc.textExtent("Wide words").cx;
  dc.selectFont({.height = -20, .weight = 700, .face = "DejaVu Sans"});
  EXPECT_GT(dc.textExtent("Wide words").cx, normalWidth) << "bold is wider";
  // A negative external leading must not pull lines closer together, so it counts as 0.
  EXPECT_EQ(em.lineHeight(), em.height + std::max(em.externalLeading, 0));
}

TEST_F(Drawing, OpaqueTextStandsOnItsBackgroundAndTransparentTextDoesNot) {
  for (BackgroundMode mode : {BackgroundMode::kOpaque, BackgroundMode::kTransparent}) {
    QImage image = whiteImage();
    {
      // The DC lives in an inner block, so it is destroyed before the image's pixels are read.
      qt::ImageDC dc(image);
      dc.selectFont({.height = -16, .face = "DejaVu Sans"});
      dc.setTextColor({255, 0, 0});
      dc.setBackgroundColor({0, 255, 0});
      dc.setBackgroundMode(mode);
      dc.textOut(10, 10, "MMMM");
    }
    // The point (10, 10) is the corner of the text's box, where no letter leaves ink. It shows the
    // background colour in opaque mode and stays white in transparent mode.
    const Color box = mode == BackgroundMode::kOpaque ? Color{0, 255, 0} : kWhite;
    EXPECT_EQ(at(image, 10, 10), box);
    // One clearly red pixel is enough, since smoothed edges give mixed colours. Neither background
    // can pass for red: green has no red in it, and white has too much green.
    bool red = false;
    for (int x = 10; x < 40; ++x)
      for (int y = 10; y < 28; ++y) red |= at(image, x, y).r > 200 && at(image, x, y).g < 60;
    EXPECT_TRUE(red) << "the letters are drawn in the text colour";
  }
}

// The inked box of what was drawn: left, top, right and bottom, outside.
Rect inked(const QImage& image) {
  // The box starts inside out, so the first inked pixel sets all four sides. A single pixel at (5,
  // 7) gives {5, 7, 6, 8}; a blank 80 x 60 image keeps {80, 60, 0, 0}.
  Rect box{image.width(), image.height(), 0, 0};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (at(image, x, y) != kWhite)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
  return box;
}

// Windows draw the same texts paint after paint, so the DC keeps them
// shaped; the text drawn must still be the text of the font selected now.
TEST_F(Drawing, TheSameTextDrawnAgainFollowsTheFontAndTheText) {
  // The second to fourth cases each change one thing from the first: the height, the weight or the
  // text. The last repeats the first, so a shaped text kept under too loose a key would show up as
  // a wrong box.
  struct Case {
    FontDescription font;
    const char* text;
  } const cases[] = {
      {{.height = -12, .face = "DejaVu Sans"}, "Smith Ann"},
      {{.height = -24, .face = "DejaVu Sans"}, "Smith Ann"},
      {{.height = -12, .weight = 700, .face = "DejaVu Sans"}, "Smith Ann"},
      {{.height = -12, .face = "DejaVu Sans"}, "Smith Anne"},
      {{.height = -12, .face = "DejaVu Sans"}, "Smith Ann"},
  };
  // The second round draws every case again after all the others have been drawn.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.font.height) + " round " +
                   std::to_string(round));
      QImage image = whiteImage(240, 60);
      Size extent;
      {
        qt::ImageDC dc(image);
        dc.selectFont(c.font);
        // The extent is measured with the same font selected as for the drawing, so it can serve
        // as the expected size of the opaque box.
        extent = dc.textExtent(c.text);
        dc.setBackgroundColor({0, 0, 255});
        dc.textOut(5, 5, c.text);
      }
      // The blue background counts as ink, so the inked box is the whole text cell. It also shows
      // that no letter sticks out of that cell.
      EXPECT_EQ(inked(image), (Rect{5, 5, 5 + extent.cx, 5 + extent.cy}))
          << "the opaque box is the text's extent in the font selected";
      QImage plain = whiteImage(240, 60);
      {
        qt::ImageDC dc(plain);
        dc.selectFont(c.font);
        // Without the background only the letters leave ink, which lets them be compared with a
        // plain Qt drawing.
        dc.setBackgroundMode(BackgroundMode::kTransparent);
        dc.textOut(5, 5, c.text);
      }
      QImage reference = whiteImage(240, 60);
      {
        QPainter painter(&reference);
        // The reference is drawn by QPainter directly, with the font built for the same image so
        // that its resolution matches.
        const QFont font = qt::makeQFont(c.font, &reference);
        painter.setFont(font);
        // QPainter places text by its baseline while textOut takes the top left corner, so the
        // ascent is added to y.
        painter.drawText(QPoint(5, 5 + QFontMetrics(font, &reference).ascent()), c.text);
      }
      // Only the bounds of the ink are compared, not the individual pixels.
      EXPECT_EQ(inked(plain), inked(reference)) << "the letters are those of the font and text";
    }
  }
}

TEST_F(Drawing, RectanglesLinesAndClipsCoverExactlyTheirPixels) {
  QImage image = whiteImage();
  {
    qt::ImageDC dc(image);
    dc.selectPen({{0, 0, 255}, 1});
    dc.selectBrush({{255, 255, 0}});
    // The right and bottom edges are exclusive: this rectangle covers pixels 10 to 29 both ways,
    // with the blue outline inside that range.
    dc.rectangle({10, 10, 30, 30});
    // A hollow brush leaves the inside untouched, so (50, 20) stays white within the second
    // outline.
    dc.selectBrush({.hollow = true});
    dc.rectangle({40, 10, 60, 30});
    dc.selectPen({kBlack, 1});
    dc.moveTo(0, 40);
    // The line covers x from 0 to 9; its end point at 10 is left out.
    dc.lineTo(10, 40);
    dc.setClip({0, 45, 10, 55});
    // The fill asks for x from 0 to 19, but the clip lets only 0 to 9 through. That is why (5, 50)
    // turns red and (15, 50) stays white.
    dc.fillRect({0, 45, 20, 55}, {255, 0, 0});
    dc.clearClip();
    // This square lies outside the former clip, so it appears only if clearClip really lifted it.
    dc.fillRect({30, 45, 32, 47}, {255, 0, 0});
  }
  struct Case {
    int x, y;
    Color expected;
    const char* what;
  } cases[] = {
      {10, 10, {0, 0, 255}, "outline at the top left"},
      {29, 29, {0, 0, 255}, "outline at the bottom right, inside"},
      {30, 30, kWhite, "right and bottom lie outside"},
      {20, 20, {255, 255, 0}, "filled with the brush"},
      {50, 20, kWhite, "a hollow brush leaves the inside"},
      {0, 40, kBlack, "the line from its start"},
      {9, 40, kBlack, "up to its end"},
      {10, 40, kWhite, "but not its end point"},
      {5, 50, {255, 0, 0}, "inside the clip"},
      {15, 50, kWhite, "outside the clip"},
      {31, 46, {255, 0, 0}, "drawing after the clip is lifted"},
  };
  for (const Case& c : cases) EXPECT_EQ(at(image, c.x, c.y), c.expected) << c.what;
}

TEST_F(Drawing, TheWindowOriginMovesAllDrawingAndClipsStayWhereTheyWereSet) {
  QImage image = whiteImage();
  QImage next = whiteImage();
  const Color red{255, 0, 0}, blue{0, 0, 255};
  {
    // The painter is declared before the DC that uses it, so it is destroyed after it.
    QPainter painter(&image);
    qt::QtPainterDC dc(&painter, &image, {80, 60});
    EXPECT_EQ(dc.windowOrigin(), Point{});
    dc.setWindowOrigin({100, 50});
    EXPECT_EQ(dc.windowOrigin(), (Point{100, 50}));
    // The device position is the window position minus the origin: (105, 55) becomes (5, 5), and
    // the square covers device pixels 5 to 14.
    dc.fillRect({105, 55, 115, 65}, red);
    dc.selectPen({blue, 1});
    // The line starts at device (0, 50), because 100 - 100 = 0 and 100 - 50 = 50.
    dc.moveTo(100, 100);
    dc.lineTo(110, 100);
    // A clip in window coordinates, then the origin moves back.
    dc.setClip({160, 50, 170, 60});
    // The clip was set under the origin (100, 50), so it covers device pixels 60 to 69 across and
    // 0 to 9 down. It must stay there when the origin moves.
    dc.setWindowOrigin({0, 0});
    // This fill covers the whole image but reaches only the clip. If the clip had moved or been
    // lost, the red square at (10, 10) or the white at (70, 5) would come out wrong.
    dc.fillRect({0, 0, 80, 60}, blue);
    dc.clearClip();
    // A printer's next page is another painter: the origin carries over.
    QPainter other(&next);
    // The origin is set before the painter is changed, to show that setPainter keeps it. With -20
    // the window's (0, 0) lands at device (20, 20), so (22, 22) is red.
    dc.setWindowOrigin({-20, -20});
    dc.setPainter(&other);
    dc.fillRect({0, 0, 5, 5}, red);
    // The second painter is declared after the DC and is destroyed first, so the DC must let go of
    // it here.
    dc.setPainter(nullptr);
  }
  struct Case {
    // Each case refers to the image it reads, since the drawing is spread over two of them.
    const QImage& image;
    int x, y;
    Color expected;
    const char* what;
  } cases[] = {
      {image, 10, 10, red, "window (110, 60) lands at (10, 10)"},
      {image, 4, 4, kWhite, "nothing above and left of it"},
      {image, 0, 50, blue, "a line in window coordinates"},
      {image, 65, 5, blue, "the clip stays on the device where it was set"},
      {image, 70, 5, kWhite, "and keeps the rest out"},
      {next, 22, 22, red, "the next painter draws at the same origin"},
      {next, 2, 2, kWhite, "not at the device's top left"},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.image, c.x, c.y), c.expected) << c.what;
}

// A chart's way of painting: its own coordinates, shifted by the origin.
std::intptr_t CHARTWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kPaint) {
    DC& dc = *message.dc;
    // Window point (160, 90) lands at client point (10, 10) under this origin.
    dc.setWindowOrigin({150, 80});
    dc.fillRect({160, 90, 170, 100}, {255, 0, 0});
    dc.setBackgroundMode(BackgroundMode::kTransparent);
    dc.textOut(200, 100, "box");
    // The origin goes back to zero, so the small blue square is placed in plain client coordinates
    // and is recorded with another origin than the shapes before it.
    dc.setWindowOrigin({0, 0});
    dc.fillRect({0, 0, 2, 2}, {0, 0, 255});
    return 0;
  }
  return defaultWindowProc(window, message);
}

TEST_F(Drawing, AWindowPaintsInChartCoordinatesOnTheScreenAndInTheRecord) {
  // The class has to be registered before a window of it can be created, hence the fatal check.
  ASSERT_TRUE(registerClass({"Chart", CHARTWNDPROC}));
  const WindowHandle w =
      createWindow({.className = "Chart", .style = kVisible, .cx = 200, .cy = 150});
  ui.pump();
  const QImage shown = qt::record(w)->client->grab().toImage();
  // The red box covers client pixels 10 to 19, so (15, 15) is inside it. The point (5, 5) lies
  // outside both fills and shows the window's own background.
  EXPECT_EQ(qt::fromQColor(shown.pixelColor(15, 15)), (Color{255, 0, 0}));
  EXPECT_EQ(qt::fromQColor(shown.pixelColor(5, 5)), systemColor(SystemColor::kWindow));

  // The same procedure now paints into a recording. Coordinates are kept as they were passed, and
  // the origin in force is stored beside each shape rather than subtracted.
  const RecordingDC dc = ui.paint(w);
  const std::vector<Drawn> drawn = dc.drawing();
  ASSERT_EQ(drawn.size(), 3u) << "fill, text, fill, in the order drawn";
  // get_if gives null when an entry is of another kind, so the check below also proves the order
  // of rectangle, text, rectangle.
  const auto* box = std::get_if<DrawnRect>(&drawn[0]);
  const auto* text = std::get_if<DrawnText>(&drawn[1]);
  const auto* corner = std::get_if<DrawnRect>(&drawn[2]);
  ASSERT_TRUE(box && text && corner);
  EXPECT_EQ(box->rect, (Rect{160, 90, 170, 100})) << "as drawn, in chart coordinates";
  EXPECT_EQ(box->origin, (Point{150, 80}));
  EXPECT_EQ(text->origin, (Point{150, 80}));
  EXPECT_EQ(corner->origin, Point{});
  EXPECT_EQ(dc.rects.size(), 2u) << "each kind still reads on its own";
  EXPECT_EQ(dc.texts.at(0).text, "box");
}

TEST_F(Drawing, ImagesComeFromTheResourcesByName) {
  QImage image = whiteImage();
  qt::ImageDC dc(image);
  EXPECT_TRUE(dc.drawImage(2, 2, "Kovabin"));
  // An unknown name is reported by the result alone: nothing is drawn at that place, and its size
  // is empty.
  EXPECT_FALSE(dc.drawImage(40, 2, "NoSuchImage"));
  EXPECT_EQ(dc.imageSize("Kovabin"), (Size{32, 32}));
  EXPECT_EQ(dc.imageSize("NoSuchImage"), Size{});
  EXPECT_EQ(dc.deviceSize(), (Size{80, 60}));
  EXPECT_GT(dc.pixelsPerInchY(), 0);
  // With the picture placed at (2, 2), this reads the picture's own pixel (1, 1).
  EXPECT_EQ(at(image, 3, 3), (Color{255, 0, 0}));
  EXPECT_EQ(at(image, 41, 3), kWhite);
}

TEST(FontChoice, PrefersScalableThenRomanSwissModernAndNeverRasterOrLongNames) {
  using F = FontFace::Family;
  // The long name belongs to a scalable Roman face, which would win by family; it loses to the
  // Swiss face only because of its 32 characters.
  const std::string longName(32, 'x');
  struct Case {
    std::vector<FontFace> faces;
    std::string chosen;
  } cases[] = {
      {{{"Sans", true, false, F::kSwiss}, {"Serif", true, false, F::kRoman}}, "Serif"},
      {{{"Mono", true, false, F::kModern}, {"Sans", true, false, F::kSwiss}}, "Sans"},
      {{{"Odd", true, false, F::kOther}, {"Mono", true, false, F::kModern}}, "Mono"},
      {{{"Fixed", false, true, F::kRoman}, {"Odd", true, false, F::kOther}}, "Odd"},
      {{{"Fixed", false, true, F::kRoman}}, ""},
      {{{longName, true, false, F::kRoman}, {"Sans", true, false, F::kSwiss}}, "Sans"},
      {{{"First", true, false, F::kRoman}, {"Second", true, false, F::kRoman}}, "First"},
      {{}, ""},
  };
  // Family outranks position in the list, so Serif wins although Sans stands first. Position
  // decides only between equals, as with First and Second. No usable face, or an empty list, gives
  // an empty name.
  for (const Case& c : cases) EXPECT_EQ(preferredFontFace(c.faces), c.chosen);
}

TEST_F(Drawing, TheScreenOffersItsFacesByFamily) {
  const std::vector<FontFace> faces = enumerateFonts();
  // The pointer returned refers into the faces vector, so it is valid only as long as that vector
  // is unchanged.
  auto find = [&](const std::string& name) -> const FontFace* {
    for (const FontFace& f : faces)
      if (f.name == name) return &f;
    return nullptr;
  };
  const FontFace* serif = find("DejaVu Serif");
  const FontFace* mono = find("DejaVu Sans Mono");
  // A missing face ends the test here, since the following checks dereference the pointer.
  ASSERT_NE(serif, nullptr) << "fonts-dejavu-core is installed by bootstrap";
  EXPECT_TRUE(serif->scalable);
  EXPECT_FALSE(serif->bitmapOnly);
  EXPECT_EQ(serif->family, FontFace::Family::kRoman);
  // The monospaced face may be missing on a machine, so its family is checked only when it is
  // found.
  if (mono != nullptr) {
    EXPECT_EQ(mono->family, FontFace::Family::kModern);
  }
  EXPECT_EQ(fontFamilyOf("DejaVu Sans"), FontFace::Family::kSwiss);
}

TEST_F(Drawing, SystemColoursAreThePaletteAndTheWorkAreaIsTheScreens) {
  // The colours are compared with the application's current palette instead of fixed values, so
  // the test holds under any desktop theme.
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(systemColor(SystemColor::kWindow), qt::fromQColor(palette.color(QPalette::Base)));
  EXPECT_EQ(systemColor(SystemColor::kButtonFace), qt::fromQColor(palette.color(QPalette::Button)));
  EXPECT_EQ(systemColor(SystemColor::kGrayText),
            qt::fromQColor(palette.color(QPalette::Disabled, QPalette::Text)));
  // The area depends on the screen in use, so only a positive size can be asked for.
  const Rect area = screenWorkArea();
  EXPECT_GT(area.width(), 0);
  EXPECT_GT(area.height(), 0);
}

}  // namespace
}  // namespace tav::test
