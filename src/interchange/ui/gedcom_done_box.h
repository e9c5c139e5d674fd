#pragma once
// The boxes that end a finished GEDCOM export or import (ExtGCDoneDlgBox,
// LoadGCDoneDlgBox): the file, and how many individuals and families went
// out or came in.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace tav {

// A box's template and the numbers of its controls.
struct GedcomDoneBox {
  std::string_view name;
  int path, individuals, families, ok;
};

// Shows the box modally over `owner` until O&K.
void showGedcomDone(WindowHandle owner, const GedcomDoneBox& box, const std::string& path,
                    int individuals, int families);

std::intptr_t GEDCOMDONEDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
