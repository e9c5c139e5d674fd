#pragma once
#include <span>

namespace tav {

struct ToolVerb {
  const char* name;
  int (*run)(int argc, char** argv);  // the arguments after the verb
};

// Every verb the tool knows.
std::span<const ToolVerb> toolVerbs();

}  // namespace tav
