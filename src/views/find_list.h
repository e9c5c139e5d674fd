#pragma once
// The find window's rules, without its window: the find text as the search
// dialog keeps it, the search over every person slot, and the window's
// titles and place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "store/database.h"
#include "views/list_model.h"

namespace tav {

// The text "FindDlgBox" keeps from what was typed: at most 31 characters,
// leading and trailing blanks removed.
std::string findTextOf(std::string_view typed);

// Every refno from 1 to the last slot whose surname or forenames contain
// `text`, whatever its case, in refno order; under the clock cursor, which
// moves on every eighth of the slots. A text that spans the comma between
// surname and forenames matches nobody; an empty one, nobody. A failed read
// ends the search with what was found before it.
std::vector<int> findPeople(Database& db, Host& host, std::string_view text);

// "%s - names containing \"%s\"" (a new search) and "%s - search for %s"
// (a search again from the window), with the database title.
std::string findTitle(const Database& db, std::string_view text);
std::string searchAgainTitle(const Database& db, std::string_view text);

// The hint-bar text, string 151.
std::string_view findHintText();

}  // namespace tav
