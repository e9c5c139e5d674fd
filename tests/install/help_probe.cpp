// Opens the help topic the main window's F1 opens, offscreen, from wherever
// this binary sits: put beside an installed taviolin, it looks for the topics
// as that one does. Prints the folder it used; exits 0 when the topic opened.
#include <cstdio>

#include "platform/session.h"
#include "platform/window.h"
#include "resources/help_index.h"

int main(int argc, char** argv) {
  if (!tav::startWindowSystem(argc, argv)) return 1;
  const bool opened = tav::openHelp(0, tav::res::kHelpUsing);
  std::printf("%s\n", tav::helpFolder().c_str());
  tav::closeHelp();
  return opened ? 0 : 1;
}
