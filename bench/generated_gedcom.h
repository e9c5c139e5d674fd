#pragma once
// What the GEDCOM benchmarks import: a generated file as large as a data
// file takes, and the empty data file it goes into.
#include <string>

#include "support/family.h"

namespace tav::bench {

// As many individuals as an import can place in a 1000-slot file (999: the
// last slot is never used), a third of them married couples with three
// children each, with births, deaths, baptisms and notes. The realistic kind
// is UTF-8, with names as families have them and notes on half of them.
std::string generatedGedcom(bool realistic = false);

// An empty data file of the largest size, as bytes to copy.
std::string emptyFullFile(test::TempDir& dir);

void writeFile(const std::string& path, const std::string& bytes);

}  // namespace tav::bench
