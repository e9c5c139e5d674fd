#pragma once
// Fixed texts of the program that have no number in the string table.
#include <string_view>

namespace tav::res {

inline constexpr std::string_view kOlderFormatCaption = "Taviolin  -  Open file";
inline constexpr std::string_view kOlderFormatText =
    "This file was created with an earlier version of Taviolin. Before it can be "
    "opened it must be converted with the conversion program supplied with Taviolin.";

// GEDCOM exchange: what the numbered messages do not say.
inline constexpr std::string_view kGedcomExportFamilyLimit =
    "More than 1000 families would be exported: the file holds the first 1000, and the "
    "people of the others are written without those family links";
inline constexpr std::string_view kGedcomImportFamilyLimit =
    "The GEDCOM file holds more than 1000 families: only the first 1000 were imported";
inline constexpr std::string_view kGedcomImportEventsLost =
    "%d events could not be stored because the Taviolin file has no free event slots";
inline constexpr std::string_view kGedcomImportStopped =
    "The import stopped before it was finished because the Taviolin file could not be "
    "written: %d individuals and %d families had been stored, and their children may not "
    "be linked to their parents";
// The import's header dialog, for what the header does not give.
inline constexpr std::string_view kNotSupplied = "(not supplied)";
}  // namespace tav::res
