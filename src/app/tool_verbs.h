#pragma once
#include <span>
#include <string>

#include "store/database.h"

namespace tav {

// Opens FILE with the whole open sequence; false when it was refused.
bool openForTool(Database& db, const std::string& file);

struct ToolVerb {
  const char* name;
  int (*run)(int argc, char** argv);  // the arguments after the verb
};

// Every verb the tool knows.
std::span<const ToolVerb> toolVerbs();

}  // namespace tav
