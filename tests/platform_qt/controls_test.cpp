// The controls of dialogs: edits, the multi-line edit's soft breaks, list
// boxes, buttons and controls of registered classes.
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/qt_dialogs.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Controls = PlatformTest;

// Runs `script` inside the dialog `name`, then ends it.
void inDialog(UiSession& ui, const char* name, std::function<void(DialogDriver&)> script) {
  // The script is registered first, because dialogBox() returns only when the dialog has ended.
  ui.expectDialog(name, [&](DialogDriver& d) {
    script(d);
    // A script may have closed the dialog itself. One left open has to be ended here, or
    // dialogBox() would not return.
    if (d.isOpen()) endDialog(d.handle(), 0);
  });
  dialogBox(0, name, TESTDLGPROC);
}

// Types one character the way the desktop delivers it, whatever it is.
void typeUnicode(WindowHandle dialog, int id, QChar c) {
  // The event goes straight to the Qt widget, because the driver's type() takes code page bytes
  // and such a string cannot hold a character from outside the page.
  QWidget* w = qt::control(dialog, id)->widget;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
  QApplication::sendEvent(w, &press);
}

// The limit holds for typing and for text the program sets, and it can be changed while the dialog
// is open. type() replaces what the edit held, so each step starts afresh.
TEST_F(Controls, EditKeepsToItsLimitInCodePageBytesAndToTheCodePage) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    d.type(kNameEdit, "Bartholomew-Smith");
    EXPECT_EQ(d.text(kNameEdit), "Bartholome") << "the template's limit of 10";
    setItemText(d.handle(), kNameEdit, "Abcdefghijklmnop");
    EXPECT_EQ(d.text(kNameEdit), "Abcdefghij") << "text set is cut at the limit too";
    setEditLimit(d.handle(), kNameEdit, 3);
    d.type(kNameEdit, "Caf\xE9!");
    EXPECT_EQ(d.text(kNameEdit), "Caf");
    setEditLimit(d.handle(), kNameEdit, 10);
    // These are five bytes in the code page, though more in UTF-8, so the limit of 10 leaves room.
    // The omega that follows is therefore refused for what it is and not for lack of space.
    d.type(kNameEdit, "\x80 5 \xE9");
    typeUnicode(d.handle(), kNameEdit, QChar(0x03A9));  // Greek omega: not in the page
    EXPECT_EQ(d.text(kNameEdit), "\x80 5 \xE9");
  });
}

// A place or a name longer than its edit is wide shows from its start, as
// it reads, until the user moves into it.
TEST_F(Controls, TextSetInAnEditShowsItsStart) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    auto* e = qobject_cast<QLineEdit*>(qt::control(d.handle(), kNameEdit)->widget);
    ASSERT_NE(e, nullptr);
    for (const char* text : {"Abcdefghij", "\xC9mile", ""}) {
      SCOPED_TRACE(text);
      setItemText(d.handle(), kNameEdit, text);
      // Qt's setText leaves the cursor at the end, which would scroll a long text to its tail. At
      // position 0 the start is in view.
      EXPECT_EQ(e->cursorPosition(), 0);
      EXPECT_EQ(d.text(kNameEdit), text);
    }
  });
}

TEST_F(Controls, ModifiedFlagFollowsTheUserNotTheProgram) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    setItemText(d.handle(), kNameEdit, "Smith");
    EXPECT_FALSE(editModified(d.handle(), kNameEdit));
    d.type(kNameEdit, "Smyth");
    EXPECT_TRUE(editModified(d.handle(), kNameEdit));
    // Cleared while the typed "Smyth" is still there: the flag is a state of its own and not a
    // comparison with the text first set.
    setEditModified(d.handle(), kNameEdit, false);
    EXPECT_FALSE(editModified(d.handle(), kNameEdit));
    setEditReadOnly(d.handle(), kNameEdit, true);
    d.type(kNameEdit, "Jones");
    EXPECT_EQ(d.text(kNameEdit), "Smyth") << "a read-only edit takes no typing";
  });
}

TEST_F(Controls, AReadOnlyEditLooksReadOnlyAndTabPassesIt) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    QWidget* edit = qt::control(d.handle(), kNameEdit)->widget;
    // Kept from before the first change, so that the last check can ask for this very colour and
    // not just for one that differs from the window's.
    const QColor field = edit->palette().color(QPalette::Base);
    // Read-only comes first, so the second pass checks the way back. A read-only edit takes the
    // window's colour as its background and loses the Tab bit of its focus policy.
    for (bool readOnly : {true, false}) {
      setEditReadOnly(d.handle(), kNameEdit, readOnly);
      EXPECT_EQ(edit->palette().color(QPalette::Base) == edit->palette().color(QPalette::Window),
                readOnly);
      EXPECT_EQ((edit->focusPolicy() & Qt::TabFocus) != 0, !readOnly);
    }
    EXPECT_EQ(edit->palette().color(QPalette::Base), field) << "made editable again, it looks so";
  });
}

TEST_F(Controls, EditTellsTheDialogOfChangesAndOfTheFocus) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    // Drops what the dialog received while it opened.
    received().clear();
    d.type(kNameEdit, "A");
    auto commands = commandsOf(d.handle());
    ASSERT_FALSE(commands.empty());
    // Only the last command is compared, since typing may first have brought the focus to the
    // edit.
    EXPECT_EQ(commands.back(), (std::pair<int, int>{kNameEdit, kEditChange}));
    d.key(kKeyTab);
    commands = commandsOf(d.handle());
    EXPECT_EQ(commands.back(), (std::pair<int, int>{kNameEdit, kEditKillFocus}));
    d.key(kKeyTab, false);
    received().clear();
    // The mnemonic brings the focus back to the name edit. The list must match exactly: getting
    // the focus is notified once and is not taken for a change.
    d.key('N', true);
    EXPECT_EQ(commandsOf(d.handle()),
              (std::vector<std::pair<int, int>>{{kNameEdit, kEditSetFocus}}));
  });
}

TEST_F(Controls, MultiLineEditMarksItsWordWrapPointsWithCrCrLf) {
  inDialog(ui, "NotesDlgBox", [](DialogDriver& d) {
    // Too long for one line of the edit, so it has to wrap.
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    d.type(kNotes, words + "\nend");
    const std::string plain = d.text(kNotes);
    EXPECT_EQ(plain, words + "\r\nend") << "without soft breaks: the lines as typed";
    setSoftLineBreaks(d.handle(), kNotes, true);
    const std::string soft = d.text(kNotes);
    ASSERT_NE(soft.find("\r\r\n"), std::string::npos) << soft;
    // Taking the soft breaks out gives the typed text back: they stand
    // where the text wrapped, between words, and lose nothing.
    std::string joined;
    for (std::size_t i = 0; i < soft.size(); ++i) {
      // A soft break is CR CR LF and a typed line end is CR LF, so the second CR tells them apart.
      // Adding 2 here and 1 in the loop's step passes the three characters.
      if (soft.compare(i, 3, "\r\r\n") == 0) {
        i += 2;
        continue;
      }
      joined.push_back(soft[i]);
    }
    EXPECT_EQ(joined, plain);
    EXPECT_TRUE(soft.ends_with("\r\nend"));
  });
}

TEST_F(Controls, MultiLineEditReadsEveryStoredLineEndAndCountsThemInItsLimit) {
  inDialog(ui, "NotesDlgBox", [](DialogDriver& d) {
    // CR CR LF, CR LF and a lone CR each count as one line end, and each reads back as CR LF.
    setItemText(d.handle(), kNotes, "abc\r\r\ndef\r\nghi\rjkl");
    EXPECT_EQ(d.text(kNotes), "abc\r\ndef\r\nghi\r\njkl");
    // 100 bytes: 49 letters, a line end (two bytes) and 49 more fill it.
    d.type(kNotes, std::string(49, 'a') + "\n" + std::string(60, 'b'));
    // The line end counts as the two bytes it reads back as: 49 + 2 + 49 = 100, so 11 of the 60
    // b's are dropped.
    EXPECT_EQ(d.text(kNotes), std::string(49, 'a') + "\r\n" + std::string(49, 'b'));
  });
}

TEST_F(Controls, ListBoxKeepsItsLinesAndDataAndNotifiesOnlyWhatTheUserDid) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    const WindowHandle h = d.handle();
    for (const char* name : {"smith", "Adams", "brown"}) listAdd(h, kList, name);
    EXPECT_EQ(d.items(kList), (std::vector<std::string>{"Adams", "brown", "smith"}))
        << "a sorted list ignores case";
    // The list is now Adams, Zed, brown, smith, and the positions below count on that order.
    EXPECT_EQ(listInsert(h, kList, 1, "Zed"), 1) << "insert goes where asked, sorted or not";
    // -1 appends, here at position 4. The first delete takes that line away again, so the second
    // finds nothing there and says so.
    EXPECT_EQ(listInsert(h, kList, -1, "last"), 4);
    EXPECT_TRUE(listDelete(h, kList, 4));
    EXPECT_FALSE(listDelete(h, kList, 4));
    EXPECT_EQ(listCount(h, kList), 4);
    EXPECT_FALSE(listText(h, kList, 9));
    EXPECT_TRUE(listSetData(h, kList, 2, 1234));
    EXPECT_EQ(listData(h, kList, 2), 1234);

    received().clear();
    EXPECT_TRUE(listSelect(h, kList, 3));
    EXPECT_EQ(listSelection(h, kList), 3);
    EXPECT_TRUE(commandsOf(h).empty()) << "the program's own selection is not notified";
    // With four lines the last is 3, so 4 is refused and the selection stays as it was.
    EXPECT_FALSE(listSelect(h, kList, 4));
    d.choose(kList, "brown");
    EXPECT_EQ(d.selection(kList), 2);
    d.doubleClickItem(kList, 0);
    EXPECT_EQ(d.selection(kList), 0);
    std::vector<int> fromList;
    // Only the codes from the list are gathered, in the order they came. The first and last are
    // checked and what lies between is left open, since a double click may also notify a change of
    // selection.
    for (auto [id, code] : commandsOf(h))
      if (id == kList) fromList.push_back(code);
    ASSERT_FALSE(fromList.empty());
    EXPECT_EQ(fromList.front(), kListSelectionChange);
    EXPECT_EQ(fromList.back(), kListDoubleClick);
    listReset(h, kList);
    EXPECT_EQ(listCount(h, kList), 0);
    // An emptied list has no selection, which is given as -1.
    EXPECT_EQ(listSelection(h, kList), -1);
  });
}

TEST_F(Controls, AutomaticRadioButtonsOfAGroupExcludeEachOther) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    d.press(kRadioA);
    d.press(kRadioB);
    EXPECT_FALSE(d.isChecked(kRadioA));
    EXPECT_TRUE(d.isChecked(kRadioB));
    // The first two ids give the range of the group and the third the button to check; the others
    // in the range are cleared.
    checkRadioButton(d.handle(), kRadioA, kRadioB, kRadioA);
    EXPECT_TRUE(d.isChecked(kRadioA));
    EXPECT_FALSE(d.isChecked(kRadioB));
    // Qt itself does not let the checked button of an exclusive group be unchecked, so this needs
    // its own handling in checkButton().
    checkButton(d.handle(), kRadioA, false);
    EXPECT_FALSE(d.isChecked(kRadioA)) << "the program may clear every button of a group";
  });
}

// Pressing the button only notifies the dialog. The mark stays as it was until the program calls
// checkButton(), which a procedure for such a button has to do itself.
TEST_F(Controls, ButtonWithoutTheAutomaticStyleShowsOnlyWhatTheProgramSets) {
  inDialog(ui, "ManualDlgBox", [](DialogDriver& d) {
    received().clear();
    d.press(kManualCheck);
    EXPECT_FALSE(d.isChecked(kManualCheck));
    EXPECT_EQ(commandsOf(d.handle()),
              (std::vector<std::pair<int, int>>{{kManualCheck, kButtonClicked}}));
    checkButton(d.handle(), kManualCheck, true);
    EXPECT_TRUE(d.isChecked(kManualCheck));
  });
}

TEST_F(Controls, TextsOfButtonsStaticsAndGroupsCanBeSetAndRead) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    for (int id : {kCheck, kOk}) {
      // The literal is split because a hex escape runs on over every hex digit, and the "a" after
      // \xE7 is one. The "&" reads back as part of the text.
      EXPECT_TRUE(setItemText(d.handle(), id,
                              "&Fran\xE7"
                              "ais"));
      EXPECT_EQ(d.text(id),
                "&Fran\xE7"
                "ais");
    }
    // An id without a control is no failure of the test: setting reports false and reading gives
    // an empty string.
    EXPECT_FALSE(setItemText(d.handle(), 999, "x"));
    EXPECT_EQ(d.text(999), "");
  });
}

// Data shown on a button ("Ancestors of Tom &Jerry") keeps its "&" and
// gives the button no mnemonic, where a label of the program's marks one.
TEST_F(Controls, ALiteralTextShowsItsAmpersandAndMarksNoMnemonic) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    EXPECT_TRUE(setItemLiteral(d.handle(), kCheck, "Tom &Jerry"));
    // Qt draws "&&" as a single "&" and makes no mnemonic of it, so the literal text is stored
    // with its "&" doubled.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(qt::control(d.handle(), kCheck)->widget)->text(),
              QStringLiteral("Tom &&Jerry"));
    d.key('J', true);
    EXPECT_FALSE(d.isChecked(kCheck)) << "no mnemonic was made of the name";
    // The same text set as a label, to show that the key press above failed only because of the
    // doubling.
    setItemText(d.handle(), kCheck, "Tom &Jerry");
    d.key('J', true);
    EXPECT_TRUE(d.isChecked(kCheck)) << "a label's \"&\" marks its mnemonic";
    EXPECT_FALSE(setItemLiteral(d.handle(), 999, "x"));
  });
}

TEST_F(Controls, ControlOfARegisteredClassPaintsAndHearsThroughItsOwnProcedure) {
  inDialog(ui, "CustomDlgBox", [](DialogDriver& d) {
    const WindowHandle swatch = dialogItem(d.handle(), kSwatch);
    ASSERT_NE(swatch, 0u);
    EXPECT_EQ(windowClassName(swatch), "Swatch");
    const RecordingDC dc = d.paint(kSwatch);
    EXPECT_TRUE(dc.findText("swatch 501"));
    received().clear();
    d.click(kSwatch, {5, 6});
    // These are the messages of the swatch itself, not of the dialog around it: the click reached
    // the procedure of its own class.
    ASSERT_FALSE(kindsOf(swatch).empty());
    EXPECT_EQ(kindsOf(swatch).front(), MessageKind::kButtonDown);
  });
}

TEST_F(Controls, DriverRefusesDisabledAndMissingControls) {
  inDialog(ui, "NameDlgBox", [](DialogDriver& d) {
    enableWindow(dialogItem(d.handle(), kCheck), false);
    // Passes only if the statement causes exactly one nonfatal failure whose text contains the
    // words given. A driver that silently pressed a disabled control would fail here.
    EXPECT_NONFATAL_FAILURE(d.press(kCheck), "disabled");
    EXPECT_NONFATAL_FAILURE(d.press(4242), "has no control 4242");
    EXPECT_FALSE(d.isChecked(kCheck));
  });
}

}  // namespace
}  // namespace tav::test
