#pragma once
// The notes an editing dialog shows when it opens.
#include <cstdint>
#include <optional>
#include <string>

#include "store/database.h"

namespace tav {

// The text of the notes chain starting at `first`, when there is one and
// it reads.
std::optional<std::string> readNotesText(Database& db, std::int32_t first);

}  // namespace tav
