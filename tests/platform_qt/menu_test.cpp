// Menu bars from menu resources, and the calls that change them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Menus = PlatformTest;

// The menu comes from the class: makeRecorder names no menu, and the "Recorder" class is
// registered with "TestMenu".
TEST_F(Menus, BarIsBuiltFromTheClassMenuWithItsFlags) {
  const WindowHandle w = makeRecorder();
  QMenuBar* bar = qt::record(w)->menu.bar;
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Help"})) << "help comes last, without its \\b";
  // A separator is listed as command 0 with an empty text, and the key name after the tab stays
  // part of an item's text.
  EXPECT_EQ(menuPopupItems(w, 0), (std::vector<std::pair<int, std::string>>{
                                      {10, "&Open ...\tF3"}, {0, ""}, {14, "E&xit"}}));
  EXPECT_FALSE(menuItem(w, 14)->enabled);
  EXPECT_TRUE(menuItem(w, 40)->checked);
  EXPECT_FALSE(menuItem(w, 99)) << "no such command";
}

TEST_F(Menus, ItemsChangeAndChoosingOneSendsItsCommand) {
  const WindowHandle w = makeRecorder();
  EXPECT_TRUE(enableMenuItem(w, 14, true));
  EXPECT_TRUE(enableMenuItem(w, 10, false));
  EXPECT_TRUE(checkMenuItem(w, 40, false));
  // The item was disabled two calls earlier. Changing its text must not enable it again, which the
  // check after drawMenuBar confirms.
  EXPECT_TRUE(changeMenuItem(w, 10, "&Open again"));
  EXPECT_TRUE(appendMenuSeparator(w, 0));
  // A recent file whose name holds "&" is shown with it doubled.
  EXPECT_TRUE(appendMenuItem(w, 0, "1  /home/ann/Smith && Jones.KVB", 15));
  EXPECT_FALSE(appendMenuItem(w, 7, "nowhere", 16)) << "there is no eighth menu";
  drawMenuBar(w);
  EXPECT_TRUE(menuItem(w, 14)->enabled);
  EXPECT_FALSE(menuItem(w, 10)->enabled);
  EXPECT_FALSE(menuItem(w, 40)->checked);
  EXPECT_EQ(menuItem(w, 10)->text, "&Open again");
  const auto items = menuPopupItems(w, 0);
  // Three items from the template, the separator and the recent file make five. The item refused
  // for menu 7 has not landed in this one.
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[4], (std::pair<int, std::string>{15, "1  /home/ann/Smith && Jones.KVB"}));

  // Opening the window and changing the menu may have recorded messages, so the list is emptied to
  // make the last entry the one from the trigger.
  received().clear();
  qt::record(w)->menu.commands[15]->trigger();
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received().back().message.kind, MessageKind::kCommand);
  EXPECT_EQ(received().back().message.id, 15);
}

TEST_F(Menus, APathItemShowsTheHostsTextWithItsMiddleElidedAndAllOfItAsTooltip) {
  const WindowHandle w = makeRecorder();
  const std::string shortPath = "/home/ann/Smith & Jones \u00E9.KVB";
  const std::string longPath = "/home/ann/" + std::string(200, 'x') + "/Smith & Jones \u00E9.KVB";
  ASSERT_TRUE(appendPathMenuItem(w, 0, "1  /home/ann/Smith && Jones \u00E9.KVB", 15, shortPath));
  // The label passed here holds a single "&", yet the item must show it doubled. The visible path
  // is therefore prepared from the last argument, and the label alone would not do.
  ASSERT_TRUE(appendPathMenuItem(w, 0, "2  " + longPath, 16, longPath));
  EXPECT_FALSE(appendPathMenuItem(w, 7, "nowhere", 17, "/nowhere"));
  QAction* whole = qt::record(w)->menu.commands[15];
  EXPECT_EQ(whole->text(), QString::fromUtf8("&1  /home/ann/Smith && Jones \u00E9.KVB"));
  EXPECT_EQ(whole->toolTip(), QString::fromStdString(shortPath));
  // The "&" put before the number belongs to the action alone. menuItem gives back the text as the
  // caller passed it.
  EXPECT_EQ(menuItem(w, 15)->text, "1  /home/ann/Smith && Jones \u00E9.KVB");

  QAction* cut = qt::record(w)->menu.commands[16];
  const QString shown = cut->text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("&2  /home/ann/"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QString::fromUtf8("/Smith && Jones \u00E9.KVB")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  // The width is measured in the font of the popup that owns the action, since the limit of 60
  // average characters depends on that font.
  const QFontMetrics metrics(qobject_cast<QMenu*>(cut->parent())->font());
  EXPECT_LE(metrics.horizontalAdvance(shown), 60 * metrics.averageCharWidth())
      << "not as wide as the screen";
  EXPECT_EQ(cut->toolTip(), QString::fromStdString(longPath));
  // The action is changed in place: the pointer taken before the call shows both the new text and
  // the new tooltip, so neither may be left over from the long path.
  ASSERT_TRUE(changePathMenuItem(w, 16, "2  /b.kvb", "/b.kvb"));
  EXPECT_EQ(cut->text(), QStringLiteral("&2  /b.kvb"));
  EXPECT_EQ(cut->toolTip(), QStringLiteral("/b.kvb"));
}

TEST_F(Menus, SetMenuReplacesTheBarAndRefusesUnknownMenus) {
  const WindowHandle w = makeRecorder();
  // The extra item is a marker. It survives a refused setMenu and vanishes with an accepted one,
  // even though the accepted menu has the name of the one already there.
  appendMenuItem(w, 0, "extra", 77);
  EXPECT_FALSE(setMenu(w, "NoSuchMenu"));
  EXPECT_TRUE(menuItem(w, 77)) << "a refused menu leaves the bar as it was";
  EXPECT_TRUE(setMenu(w, "TestMenu"));
  EXPECT_FALSE(menuItem(w, 77)) << "the bar is built afresh";
  EXPECT_TRUE(menuItem(w, 10));
}

// The number before a recent file is its key in the open menu, as a
// desktop that picks items by their first character has it.
TEST_F(Menus, TheNumberOfAPathItemChoosesItFromTheKeyboard) {
  const WindowHandle w = makeRecorder();
  ASSERT_TRUE(appendPathMenuItem(w, 0, "1  /a.kvb", 15, "/a.kvb"));
  ASSERT_TRUE(appendPathMenuItem(w, 0, "2  /b.kvb", 16, "/b.kvb"));
  auto* menu = qobject_cast<QMenu*>(qt::record(w)->menu.commands[16]->parent());
  ASSERT_NE(menu, nullptr);
  // popup returns at once, unlike exec, so the test can go on to press a key. The key must wait
  // until the menu is really on the screen.
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  received().clear();
  // Two numbered items are present, so getting command 16 shows that the key chose by number and
  // did not just take the first.
  QTest::keyClick(menu, Qt::Key_2);
  // Lets any events still queued by the choice run before the record is read.
  QApplication::processEvents();
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received().back().message.kind, MessageKind::kCommand);
  EXPECT_EQ(received().back().message.id, 16);
  EXPECT_FALSE(menu->isVisible());
}

}  // namespace
}  // namespace tav::test
