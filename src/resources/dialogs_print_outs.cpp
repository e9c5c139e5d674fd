// Dialog templates of the event list's print dialog and of the person,
// event, index and direct relations print-outs, in the conventions of
// dialog_kit.h. Each starts with the printer rows every print dialog has.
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

// "Print to :" and the paper's width and height.
// `down` moves them below a heading.
constexpr Controls6 printerRows(int printer, int width, int height, int down = 0) {
  return {label("Print to :", 7, 9 + down, 50),      field(printer, 60, 9 + down, 183),
          label("width:", 7, 23 + down, 50),         field(width, 60, 23 + down, 46),
          label("Page height:", 110, 23 + down, 56), field(height, 169, 23 + down, 50)};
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
constexpr auto kPrintPersRels =
    join(printerRows(PRINTPERSRELS_PRINTER, PRINTPERSRELS_WIDTH, PRINTPERSRELS_HEIGHT),
         buttonRow(PRINTPERSRELS_DEVICE_MODE, PRINTPERSRELS_OK, PRINTPERSRELS_CANCEL, 42));
constexpr auto kPrintIndex =
    join(printerRows(PRINTINDEX_PRINTER, PRINTINDEX_WIDTH, PRINTINDEX_HEIGHT),
         buttonRow(PRINTINDEX_DEVICE_MODE, PRINTINDEX_OK, PRINTINDEX_CANCEL, 42));

// ---- PrintFindDlgBox: the names found, on the printer and nothing more.
constexpr auto kPrintFind =
    join(printerRows(PRINTFIND_PRINTER, PRINTFIND_WIDTH, PRINTFIND_HEIGHT),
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
