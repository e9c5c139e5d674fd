#pragma once
// A person's name text as the editing dialogs show it, read by refno.
#include <optional>
#include <string>

#include "store/database.h"

namespace tav {

// The name text (surname, comma, forenames) of at most `chars` characters;
// empty when the refno names no slot or cannot be read.
std::string personName(Database& db, int refno, int chars);
// The same followed by the years text; nothing when the person cannot be
// read (refno outside the file or a failed read).
std::optional<std::string> personNameWithYears(Database& db, int refno, int chars);

}  // namespace tav
