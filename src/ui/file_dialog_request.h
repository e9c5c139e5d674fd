#pragma once
// The open and save dialogs as every command asks for them.
#include <string>
#include <string_view>

#include "platform/common_dialogs.h"

namespace tav {

// A dialog titled `title` over the one filter of `filter`, held as the
// string table holds it ("Taviolin data file$*.kvb$$": name, pattern, end),
// starting in `initialDirectory`; `defaultExtension` is added to a name
// typed without one.
FileDialogRequest fileDialogRequest(std::string_view title, std::string_view filter,
                                    std::string initialDirectory, std::string defaultExtension);

}  // namespace tav
