#pragma once
// Family relations, derived from the events listed in a person's row.
// Every query reads events through EventBuffer.
#include <array>

#include "store/database.h"

namespace tav {

using EventList = std::array<int, 20>;    // event refnos, padded with -1
using SiblingList = std::array<int, 40>;  // person refnos, padded with -1

// The birth (baptism, death) event naming the person as persons[0], or -1;
// when found, EventBuffer holds it.
int birthEventOf(Database& db, int person);
int baptismEventOf(Database& db, int person);
int deathEventOf(Database& db, int person);
// Marriages (birth events of children), the earliest dated first.
void marriagesOf(Database& db, int person, EventList& out);
void childrenOf(Database& db, int person, EventList& out);
// Children of the same two parents, in the order of parent 1's row.
void siblingsOf(Database& db, int person, SiblingList& out);

}  // namespace tav
