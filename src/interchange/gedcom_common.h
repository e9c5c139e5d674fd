#pragma once
// What the GEDCOM export and import share: the limits of the dialect and the
// messages that have no number in the string table.
#include <string>

#include "platform/host.h"

namespace tav {

// Families one export writes or one import reads.
inline constexpr int kGedcomMaxFamilies = 1000;
// Children of one family, as many as the export writes.
inline constexpr int kGedcomFamilyChildren = 20;

// Shows a composed text in a warning box with the program title.
void showGedcomText(Host& host, WindowHandle owner, std::string text);

}  // namespace tav
