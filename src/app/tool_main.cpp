// taviolin-tool: creates and inspects data files without a display.
#include <cstring>
#include <string>

#include "app/tool_args.h"
#include "app/tool_verbs.h"

int main(int argc, char** argv) {
  if (argc < 2) return tav::toolUsage();
  const std::string verb = argv[1];
  for (const tav::ToolVerb& v : tav::toolVerbs()) {
    if (verb == v.name) return v.run(argc - 2, argv + 2);
  }
  return tav::toolUsage();
}
