#pragma once
// Sets of people defined by kinship with one person, and the orders in which
// the lists show them.
#include <vector>

#include "store/database.h"

namespace tav {

// Each fills `out` with the person first and the others in the order the
// breadth-first search reached them, and returns their number (0 on failure).
int collectAncestors(Database& db, int person, std::vector<int>& out, bool includeSpouses);
int collectDescendants(Database& db, int person, std::vector<int>& out, bool includeSpouses);
// Everyone reachable through parent and child links, with all their spouses.
int collectRelations(Database& db, int person, std::vector<int>& out);

// Stable sorts: by the name key of a list line, by age (people without a
// birth year last), by refno.
int sortByName(Database& db, std::vector<int>& refnos);
int sortByAge(Database& db, std::vector<int>& refnos, bool youngestFirst);
int sortByRefno(std::vector<int>& refnos);

}  // namespace tav
