// Dialog templates of the event list's print dialog and of the person, event,
// index, direct relations, error report and chart print-outs, in the
// conventions of dialog_kit.h. Each starts with the printer rows every print
// dialog has.
#include <array>

#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

using Controls3 = std::array<ControlTemplate, 3>;
using Controls6 = std::array<ControlTemplate, 6>;

template <std::size_t A, std::size_t B>
constexpr std::array<ControlTemplate, A + B> join(const std::array<ControlTemplate, A>& a,
                                                  const std::array<ControlTemplate, B>& b) {
  std::array<ControlTemplate, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// The labels of the printer rows: the lists' dialogs read "Print to :",
// "width:" and "Page height:"; the dialogs of the names found, the index,
// the direct relations and the error report name the page first.
struct PrinterLabels {
  std::string_view printTo, width, height;
};
constexpr PrinterLabels kListLabels{"Print to :", "width:", "Page height:"};
constexpr PrinterLabels kPageFirst{"Print to:", "Page width:", "height:"};

// The printer and the paper's width and height. `down` moves them below a
// heading.
constexpr Controls6 printerRows(int printer, int width, int height, int down = 0,
                                const PrinterLabels& text = kListLabels) {
  return {label(text.printTo, 7, 9 + down, 50),   field(printer, 60, 9 + down, 183),
          label(text.width, 7, 23 + down, 50),    field(width, 60, 23 + down, 46),
          label(text.height, 110, 23 + down, 56), field(height, 169, 23 + down, 50)};
}

// "Change &Device Mode", then O&K and Cancel on the row at `y`.
constexpr Controls3 buttonRow(int deviceMode, int ok, int cancel, int y) {
  return {ControlTemplate{ControlKind::kPushButton, deviceMode, "Change &Device Mode", 7, y, 82,
                          kButtonHeight, kTabStop | kGroupStart},
          defaultButton(ok, "O&K", 136, y), button(cancel, "&Cancel", 193, y)};
}

constexpr int kWidth = 250;

// ---- PrintEvLevDlgBox: the event list's level of detail and refno range.
constexpr auto kPrintEvLev =
    join(join(printerRows(PRINTEVLEV_PRINTER, PRINTEVLEV_WIDTH, PRINTEVLEV_HEIGHT),
              std::array<ControlTemplate, 8>{
                  group("Level of detail", 7, 38, 110, 42),
                  radio(PRINTEVLEV_FULL, "full print", 15, 51, 94, true),
                  radio(PRINTEVLEV_SUMMARY, "summary print", 15, 64, 94),
                  group("Reference numbers", 124, 38, 119, 42),
                  label("From :", 132, 51, 30),
                  edit(PRINTEVLEV_FROM, 165, 49, 40, 6),
                  label("To :", 132, 66, 30),
                  edit(PRINTEVLEV_TO, 165, 64, 40, 6),
              }),
         buttonRow(PRINTEVLEV_DEVICE_MODE, PRINTEVLEV_OK, PRINTEVLEV_CANCEL, 88));

// ---- PrintPersonDlgBox and PrintEventDlgBox: the printer and nothing more.
constexpr auto kPrintPerson =
    join(printerRows(PRINTPERSON_PRINTER, PRINTPERSON_WIDTH, PRINTPERSON_HEIGHT),
         buttonRow(PRINTPERSON_DEVICE_MODE, PRINTPERSON_OK, PRINTPERSON_CANCEL, 42));
constexpr auto kPrintEvent =
    join(printerRows(PRINTEVENT_PRINTER, PRINTEVENT_WIDTH, PRINTEVENT_HEIGHT),
         buttonRow(PRINTEVENT_DEVICE_MODE, PRINTEVENT_OK, PRINTEVENT_CANCEL, 42));
constexpr auto kPrintPersRels = join(
    printerRows(PRINTPERSRELS_PRINTER, PRINTPERSRELS_WIDTH, PRINTPERSRELS_HEIGHT, 0, kPageFirst),
    buttonRow(PRINTPERSRELS_DEVICE_MODE, PRINTPERSRELS_OK, PRINTPERSRELS_CANCEL, 42));
constexpr auto kPrintIndex =
    join(printerRows(PRINTINDEX_PRINTER, PRINTINDEX_WIDTH, PRINTINDEX_HEIGHT, 0, kPageFirst),
         buttonRow(PRINTINDEX_DEVICE_MODE, PRINTINDEX_OK, PRINTINDEX_CANCEL, 42));

// ---- PrintErrDlgBox: the error report, the printer and nothing more.
constexpr auto kPrintErr = join(printerRows(PRINTERR_PRINTER, PRINTERR_WIDTH, PRINTERR_HEIGHT, 0,
                                            {"Print to :", "Page width:", "height:"}),
                                buttonRow(PRINTERR_DEVICE_MODE, PRINTERR_OK, PRINTERR_CANCEL, 42));

// ---- PrintAncestDlgBox and PrintDescDlgBox: the paper, the borders, the
// page furniture and the chart's size, the same for both charts.
struct ChartPrintIds {
  int printer, width, height, left, right, top, bottom, headers, footers, size, deviceMode, ok,
      cancel;
};

constexpr ControlTemplate checkBox(int id, std::string_view text, int x, int y, int cx) {
  return {
      ControlKind::kCheckBox, id, text, x, y, cx, kTextHeight, kAutoCheck | kTabStop | kGroupStart};
}

constexpr std::array<ControlTemplate, 23> chartPrintControls(const ChartPrintIds& c) {
  return {label("Print to :", 7, 9, 50),
          field(c.printer, 60, 9, 183),
          group("Page size", 7, 24, 236, 30),
          label("Width:", 15, 38, 34),
          field(c.width, 52, 38, 60),
          label("Height:", 124, 38, 34),
          field(c.height, 161, 38, 60),
          group("Border", 7, 60, 152, 48),
          label("Left:", 15, 76, 32),
          edit(c.left, 49, 74, 30, 16),
          label("Right:", 85, 76, 32),
          edit(c.right, 119, 74, 30, 16),
          label("Top:", 15, 92, 32),
          edit(c.top, 49, 90, 30, 16),
          label("Bottom:", 85, 92, 32),
          edit(c.bottom, 119, 90, 30, 16),
          checkBox(c.headers, "Page headers", 166, 72, 77),
          checkBox(c.footers, "Page footers", 166, 88, 77),
          label("Size (percent):", 7, 118, 70),
          edit(c.size, 80, 116, 24, 3),
          ControlTemplate{ControlKind::kPushButton, c.deviceMode, "Change &Device Mode", 7, 138, 82,
                          kButtonHeight, kTabStop | kGroupStart},
          defaultButton(c.ok, "O&K", 136, 138),
          button(c.cancel, "&Cancel", 193, 138)};
}

constexpr auto kPrintAncest =
    chartPrintControls({PRINTANCEST_PRINTER, PRINTANCEST_WIDTH, PRINTANCEST_HEIGHT,
                        PRINTANCEST_LEFT, PRINTANCEST_RIGHT, PRINTANCEST_TOP, PRINTANCEST_BOTTOM,
                        PRINTANCEST_HEADERS, PRINTANCEST_FOOTERS, PRINTANCEST_SIZE,
                        PRINTANCEST_DEVICE_MODE, PRINTANCEST_OK, PRINTANCEST_CANCEL});
constexpr auto kPrintDesc = chartPrintControls(
    {PRINTDESC_PRINTER, PRINTDESC_WIDTH, PRINTDESC_HEIGHT, PRINTDESC_LEFT, PRINTDESC_RIGHT,
     PRINTDESC_TOP, PRINTDESC_BOTTOM, PRINTDESC_HEADERS, PRINTDESC_FOOTERS, PRINTDESC_SIZE,
     PRINTDESC_DEVICE_MODE, PRINTDESC_OK, PRINTDESC_CANCEL});

// ---- PrintFindDlgBox: the names found, on the printer and nothing more.
constexpr auto kPrintFind =
    join(printerRows(PRINTFIND_PRINTER, PRINTFIND_WIDTH, PRINTFIND_HEIGHT, 0, kPageFirst),
         buttonRow(PRINTFIND_DEVICE_MODE, PRINTFIND_OK, PRINTFIND_CANCEL, 42));

// ---- PrintRelDlgBox: whose relations are printed, and the level of detail.
constexpr auto kPrintRel =
    join(join(std::array<ControlTemplate, 1>{field(PRINTREL_HEADING, 7, 7, 236)},
              printerRows(PRINTREL_PRINTER, PRINTREL_WIDTH, PRINTREL_HEIGHT, 14)),
         join(
             std::array<ControlTemplate, 3>{
                 group("Level of detail", 7, 52, 110, 42),
                 radio(PRINTREL_FULL, "full print", 15, 65, 94, true),
                 radio(PRINTREL_SUMMARY, "summary print", 15, 78, 94),
             },
             buttonRow(PRINTREL_DEVICE_MODE, PRINTREL_OK, PRINTREL_CANCEL, 102)));

constexpr DialogTemplate kDialogs[] = {
    {"PrintEvLevDlgBox", "Taviolin - print event list", kWidth, 109, kFace, kPoints, kPrintEvLev},
    {"PrintPersonDlgBox", "Taviolin - print personal details", kWidth, 63, kFace, kPoints,
     kPrintPerson},
    {"PrintEventDlgBox", "Taviolin - print personal details", kWidth, 63, kFace, kPoints,
     kPrintEvent},
    {"PrintErrDlgBox", "Taviolin - print error list", kWidth, 63, kFace, kPoints, kPrintErr},
    {"PrintAncestDlgBox", "Taviolin - print ancestor chart", kWidth, 159, kFace, kPoints,
     kPrintAncest},
    {"PrintDescDlgBox", "Taviolin - print descendant chart", kWidth, 159, kFace, kPoints,
     kPrintDesc},
    {"PrintFindDlgBox", "Taviolin - print names found", kWidth, 63, kFace, kPoints, kPrintFind},
    {"PrintRelDlgBox", "Taviolin - print relations", kWidth, 123, kFace, kPoints, kPrintRel},
    {"PrintPersRelsDlgBox", "Taviolin - print relations", kWidth, 63, kFace, kPoints,
     kPrintPersRels},
    {"PrintIndexDlgBox", "Taviolin - print index", kWidth, 63, kFace, kPoints, kPrintIndex},
};

}  // namespace

std::span<const DialogTemplate> printOutDialogs() {
  return kDialogs;
}

}  // namespace tav::res
