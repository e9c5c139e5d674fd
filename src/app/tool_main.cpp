// taviolin-tool: creates and inspects data files without a display.
#include <cstdio>
#include <string>

#include "app/tool_args.h"
#include "app/tool_verbs.h"
#include "platform/host.h"
#include "resources/show_message.h"

namespace {

// Help that was asked for goes to standard output with status 0; toolUsage() sends the same text
// to standard error with status 2.
int printHelp() {
  std::fputs(tav::toolUsageText(), stdout);
  std::fputs(
      "\n"
      "Exit status: 0 when the verb did its work, 1 when it failed (the message after\n"
      "\"taviolin-tool: \" says why), 2 for a usage error.\n"
      "export keeps the submitter, phone and address in Kovabin.ini in $XDG_CONFIG_HOME\n"
      "(else ~/.config). The manual page taviolin-tool(1) says more.\n",
      stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return tav::toolUsage();
  const std::string verb = argv[1];
  if (argc == 2 && verb == "--help") return printHelp();
  if (argc == 2 && verb == "--version") {
    std::printf("%s\n", tav::programTitle().c_str());
    return 0;
  }
  for (const tav::ToolVerb& v : tav::toolVerbs()) {
    // Drops the program name and the verb, since parseToolArgs reads from index 0: "taviolin-tool
    // show F 5" hands runShow two words, F and 5.
    if (verb == v.name) return v.run(argc - 2, argv + 2);
  }
  return tav::toolUsage();
}
