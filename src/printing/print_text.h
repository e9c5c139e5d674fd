#pragma once
// The words and names the print-outs of events print: the type word of an
// event and a person's name as the print-outs write it.
#include <string>
#include <string_view>

#include "store/records.h"

namespace tav {

class Database;

// "Birth of", "Baptism of", "Marriage of", "Death of", or string 160
// "Unknown event type for" for any other type code.
std::string_view eventTypeWord(char type);

// The person as a print-out names them: surname, `separator` and forenames,
// or the surname alone when the forenames are empty or begin with a space;
// string 159 "unknown person" when `refno` is not above 0 or the person
// cannot be read. Reads the person into PersonBuffer.
std::string printedName(Database& db, int refno, std::string_view separator = ", ");

// An event's title as the lists print it: the type word and the principal,
// and for a marriage whose second person is above 0, " to " and that person.
std::string eventPrintTitle(Database& db, const EventRecord& event);

}  // namespace tav
