/*
 * Lets the user edit the file's date style, units and chart generations together with the start
 * directory of the file dialogs. fill turns the current settings into control states, and
 * typedFields reads them back into the same OptionsFields form. On OK that form goes to
 * pressOptionsOk, which either stores everything or names the field it refused; a refusal keeps
 * the dialog open for another try.
 */
#include "shell/ui/options_dialog.h"

#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "shell/options.h"

namespace tav {
namespace {

// Holds references only, so whatever the caller of optionsDialog passes in must stay alive until
// dialogBox returns.
struct OptionsDialog {
  Host& host;
  Database& db;
  std::string& directory;
  const std::filesystem::path& startDirectory;
  SettingsStore& settings;
};
OptionsDialog& state(WindowHandle dialog) { return *dialogState<OptionsDialog>(dialog); }

void fill(WindowHandle dialog) {
  const OptionsFields f = optionsFieldsFor(state(dialog).db, state(dialog).directory);
  checkRadioButton(dialog, OPT_SHORT_DATES, OPT_LONG_DATES,
                   f.numericDates ? OPT_SHORT_DATES : OPT_LONG_DATES);
  checkRadioButton(dialog, OPT_DAY_FIRST, OPT_MONTH_FIRST,
                   f.dayFirst ? OPT_DAY_FIRST : OPT_MONTH_FIRST);
  checkRadioButton(dialog, OPT_INCHES, OPT_CM, f.inches ? OPT_INCHES : OPT_CM);
  setItemText(dialog, OPT_ANCESTOR_GENERATIONS, f.ancestorGenerations);
  setItemText(dialog, OPT_DESCENDANT_GENERATIONS, f.descendantGenerations);
  setItemText(dialog, OPT_DIRECTORY, f.directory);
  setItemText(dialog, OPT_CENTURY, f.century);
  setItemText(dialog, OPT_SEPARATOR, f.separator);
}

// Reads one button of each pair: when it is not checked, the other choice counts as made. The
// texts are taken as typed, and judging them is left to pressOptionsOk.
OptionsFields typedFields(WindowHandle dialog) {
  OptionsFields f;
  f.numericDates = isButtonChecked(dialog, OPT_SHORT_DATES);
  f.dayFirst = isButtonChecked(dialog, OPT_DAY_FIRST);
  f.inches = isButtonChecked(dialog, OPT_INCHES);
  f.ancestorGenerations = itemText(dialog, OPT_ANCESTOR_GENERATIONS);
  f.descendantGenerations = itemText(dialog, OPT_DESCENDANT_GENERATIONS);
  f.directory = itemText(dialog, OPT_DIRECTORY);
  f.century = itemText(dialog, OPT_CENTURY);
  f.separator = itemText(dialog, OPT_SEPARATOR);
  return f;
}

int controlOf(OptionsField field) {
  switch (field) {
    case OptionsField::kSeparator: return OPT_SEPARATOR;
    case OptionsField::kCentury: return OPT_CENTURY;
    case OptionsField::kAncestors: return OPT_ANCESTOR_GENERATIONS;
    case OptionsField::kDescendants: return OPT_DESCENDANT_GENERATIONS;
    case OptionsField::kDirectory: return OPT_DIRECTORY;
    case OptionsField::kNone: break;
  }
  // 0 stands for no control; pressOk then leaves the focus where it is.
  return 0;
}

void pressOk(WindowHandle dialog) {
  OptionsDialog& s = state(dialog);
  OptionsFields f = typedFields(dialog);
  // f is passed so that it can be changed: a refused separator or century is put back in it and
  // copied to the control below.
  const OptionsOutcome outcome =
      pressOptionsOk(s.host, dialog, s.db, f, s.startDirectory, s.settings);
  if (outcome.stored) {
    // The caller's directory changes only after the options were stored, so Cancel or a refusal
    // leaves it as it was.
    s.directory = outcome.directory;
    endDialog(dialog, 1);
    return;
  }
  // A refused separator or century comes back reset to what the file holds.
  if (outcome.refused == OptionsField::kSeparator) setItemText(dialog, OPT_SEPARATOR, f.separator);
  if (outcome.refused == OptionsField::kCentury) setItemText(dialog, OPT_CENTURY, f.century);
  if (const int id = controlOf(outcome.refused); id != 0) setFocus(dialogItem(dialog, id));
}

std::intptr_t OPTIONSDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(dialog, message,
                             {.fill = fill, .okId = OPT_OK, .pressOk = pressOk, .cancelId = OPT_CANCEL});
}

}  // namespace

bool optionsDialog(WindowHandle owner, Host& host, Database& db, std::string& directory,
                   const std::filesystem::path& startDirectory, SettingsStore& settings) {
  OptionsDialog state{host, db, directory, startDirectory, settings};
  return dialogBox(owner, "OptionsDlgBox", OPTIONSDLGPROC, state) == 1;
}

}  // namespace tav
