// Dialog templates of the extract and of the GEDCOM export and import, in
// the conventions of dialog_kit.h. Values read from the data file or from a
// GEDCOM file stand in fields beside their labels.
#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

// The host's longest path (PATH_MAX less its terminating NUL).
constexpr int kHostPathChars = 4095;

// ---- ExtractDlgBox: the new file, its title and size, and who goes into it.
constexpr int kExtractX = 104;
constexpr int kSelectionWidth = 238;  // "Descendants of " and a name of 39 characters
constexpr ControlTemplate kExtract[] = {
    icon("Kovabin", 7, 7),
    label("Create file :", 34, 9, 68),
    edit(EXTRACT_PATH, kExtractX, 7, 190, kHostPathChars),
    label("Title :", 34, 27, 68),
    edit(EXTRACT_TITLE, kExtractX, 25, 130, 31),
    label("Allowing for : ", 34, 45, 68),
    edit(EXTRACT_PEOPLE, kExtractX, 43, 30, 5),
    label("people and", 138, 45, 48),
    edit(EXTRACT_EVENTS, 190, 43, 30, 5),
    label("events", 224, 45, 30),
    group("Select", 34, 61, 260, 62),
    radio(EXTRACT_EVERYONE, "everyone", 42, 74, kSelectionWidth, true),
    radio(EXTRACT_ANCESTORS, "ancestors of ...", 42, 86, kSelectionWidth),
    radio(EXTRACT_DESCENDANTS, "descendants of ...", 42, 98, kSelectionWidth),
    radio(EXTRACT_RELATIONS, "relations of ...", 42, 110, kSelectionWidth),
    defaultButton(EXTRACT_OK, "O&K", 187, 131),
    button(EXTRACT_CANCEL, "&Cancel", 244, 131),
};

// ---- ExtDoneDlgBox: what the extract copied, and where.
constexpr ControlTemplate kExtractDone[] = {
    icon("Kovabin", 7, 7),
    field(EXTDONE_COUNTS, 34, 9, 220),
    label("Extract file :", 34, 25, 64),
    field(EXTDONE_PATH, 102, 25, 152),
    label("Title :", 34, 39, 64),
    field(EXTDONE_TITLE, 102, 39, 152),
    defaultButton(EXTDONE_OK, "O&K", 204, 56),
};

// ---- ExtractGCDlgBox: the submitter of the GEDCOM file, and who goes into it.
constexpr int kExportX = 90;
constexpr ControlTemplate kExportGedcom[] = {
    icon("Kovabin", 7, 7),
    label("Submitter :", 34, 9, 52),
    edit(EXPORTGC_SUBMITTER, kExportX, 7, 140, 32),
    label("Phone :", 34, 25, 52),
    edit(EXPORTGC_PHONE, kExportX, 23, 100, 24),
    label("Address :", 34, 41, 52),
    multiLineEdit(EXPORTGC_ADDRESS, kExportX, 39, 200, 26, 146),
    label("Comments :", 34, 71, 52),
    multiLineEdit(EXPORTGC_COMMENTS, kExportX, 69, 200, 26, 146),
    group("Select", 34, 101, 256, 62),
    radio(EXPORTGC_EVERYONE, "everyone", 42, 114, kSelectionWidth, true),
    radio(EXPORTGC_ANCESTORS, "ancestors of ...", 42, 126, kSelectionWidth),
    radio(EXPORTGC_DESCENDANTS, "descendants of ...", 42, 138, kSelectionWidth),
    radio(EXPORTGC_RELATIONS, "relations of ...", 42, 150, kSelectionWidth),
    defaultButton(EXPORTGC_OK, "O&K", 183, 171),
    button(EXPORTGC_CANCEL, "&Cancel", 240, 171),
};

// ---- ExtGCDoneDlgBox: what the export wrote, and where.
constexpr int kCountX = 142;
constexpr ControlTemplate kExportDone[] = {
    icon("Kovabin", 7, 7),
    label("File name :", 34, 9, 104),
    field(EXPORTGCDONE_PATH, kCountX, 9, 144),
    label("Individuals extracted :", 34, 23, 104),
    field(EXPORTGCDONE_INDIVIDUALS, kCountX, 23, 40),
    label("Families extracted :", 34, 37, 104),
    field(EXPORTGCDONE_FAMILIES, kCountX, 37, 40),
    defaultButton(EXPORTGCDONE_OK, "O&K", 236, 54),
};

// ---- GCHeaderDlgBox: the header of the file about to be imported.
constexpr int kHeaderX = 104;
constexpr int kHeaderWidth = 216;
constexpr ControlTemplate kImportHeader[] = {
    icon("Kovabin", 7, 7),
    label("File name :", 34, 9, 66),
    field(IMPORTGC_PATH, kHeaderX, 9, kHeaderWidth),
    label("Source :", 34, 23, 66),
    field(IMPORTGC_SOURCE, kHeaderX, 23, kHeaderWidth),
    label("Date :", 34, 37, 66),
    field(IMPORTGC_DATE, kHeaderX, 37, kHeaderWidth),
    label("Submitted by :", 34, 51, 66),
    field(IMPORTGC_SUBMITTER, kHeaderX, 51, kHeaderWidth),
    label("Address :", 34, 65, 66),
    field(IMPORTGC_ADDRESS1, kHeaderX, 65, kHeaderWidth),
    field(IMPORTGC_ADDRESS2, kHeaderX, 77, kHeaderWidth),
    label("Phone :", 34, 91, 66),
    field(IMPORTGC_PHONE, kHeaderX, 91, kHeaderWidth),
    label("Comments :", 34, 105, 66),
    field(IMPORTGC_COMMENTS1, kHeaderX, 105, kHeaderWidth),
    field(IMPORTGC_COMMENTS2, kHeaderX, 117, kHeaderWidth),
    label("Individuals :", 34, 131, 66),
    field(IMPORTGC_INDIVIDUALS, kHeaderX, 131, 40),
    defaultButton(IMPORTGC_OK, "O&K", 213, 148),
    button(IMPORTGC_CANCEL, "&Cancel", 270, 148),
};

// ---- LoadGCDoneDlgBox: what the import added, and from where.
constexpr ControlTemplate kImportDone[] = {
    icon("Kovabin", 7, 7),
    label("File name :", 34, 9, 104),
    field(IMPORTGCDONE_PATH, kCountX, 9, 144),
    label("Individuals imported :", 34, 23, 104),
    field(IMPORTGCDONE_INDIVIDUALS, kCountX, 23, 40),
    label("Families imported :", 34, 37, 104),
    field(IMPORTGCDONE_FAMILIES, kCountX, 37, 40),
    defaultButton(IMPORTGCDONE_OK, "O&K", 236, 54),
};

constexpr DialogTemplate kDialogs[] = {
    {"ExtractDlgBox", "Create Taviolin extract file", 301, 152, kFace, kPoints, kExtract},
    {"ExtDoneDlgBox", "Taviolin - data extract", 261, 77, kFace, kPoints, kExtractDone},
    {"ExtractGCDlgBox", "Create PAF GEDCOM extract file", 297, 192, kFace, kPoints, kExportGedcom},
    {"ExtGCDoneDlgBox", "Taviolin - GEDCOM extract completed", 293, 75, kFace, kPoints,
     kExportDone},
    {"GCHeaderDlgBox", "Taviolin - import from GEDCOM file", 327, 169, kFace, kPoints,
     kImportHeader},
    {"LoadGCDoneDlgBox", "Taviolin - GEDCOM import completed", 293, 75, kFace, kPoints,
     kImportDone},
};

}  // namespace

std::span<const DialogTemplate> interchangeDialogs() {
  return kDialogs;
}

}  // namespace tav::res
