/*
 * Registers the resources and window classes, makes the main window, and gives tests short ways to
 * open a person and read back what was stored; it works through the family's database and its
 * person buffer.
 */
#include "editing_ui/editing_fixture.h"

#include "editing/ui/person_dialog.h"
#include "editing/ui/person_select_dialog.h"
#include "editing/ui/relative_dialogs.h"

namespace tav::test {

EditingFixture::EditingFixture() {
  installResources(res::programResources());
  registerClass({.name = "Kovabin", .procedure = defaultWindowProc});
  registerPersonSelectClass();
  registerLinkSelectClass();
  main = createWindow({.className = "Kovabin", .caption = "Taviolin 2.2", .style = kVisible});
  // session was built while main was still 0, so it gets the window here.
  session.mainWindow = main;
}

void EditingFixture::openPerson(int refno) {
  nav.CurrentPerson = refno;
  ASSERT_NE(f.db.readPerson(refno), 0);
  personDialog(session, main);
}

PersonRecord EditingFixture::stored(int refno) {
  EXPECT_NE(f.db.readPerson(refno), 0);
  return f.db.PersonBuffer;
}

std::vector<int> EditingFixture::storeMessages() const {
  std::vector<int> ids;
  for (const auto& m : f.host.messages) ids.push_back(m.id);
  return ids;
}

}  // namespace tav::test
