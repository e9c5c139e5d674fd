// Every dialog of the program is tidy in its own font: controls inside it,
// none overlapping, every text fitting.
#include "platform/gallery.h"
#include "shell_ui/shell_ui_fixture.h"

namespace tav::test {
namespace {

using DialogTemplates = ShellUiTest;

TEST_F(DialogTemplates, EveryTemplateIsTidy) {
  for (const DialogTemplate& dialog : res::allDialogs()) {
    for (const std::string& fault : checkTemplate(dialog)) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace tav::test
