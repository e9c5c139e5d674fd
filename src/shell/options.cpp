/*
 * Moves the options between the database and the dialog's text fields. Confirming checks
 * separator, century, both generation counts and the directory in that order, stops at the first
 * refusal and names its field, and stores only when all have passed. The directory goes to the
 * settings, everything else to the header copy, with the live values in db kept in step.
 */
#include "shell/options.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr char kDirectoryKey[] = "Directory";
constexpr std::size_t kDirectoryLimit = 127;

constexpr int kFewestGenerations = 2;
constexpr int kMostAncestors = 7;
constexpr int kMostDescendants = 10;

// A generation count as its one character: "2" .. "9", and ":" for ten
// (the character that reads back as 10). Counts below 2 show as 4, the
// default, and counts above the most the charts use show as that most.
std::string generationText(int stored, int most) {
  const int shown = stored < kFewestGenerations ? 4 : std::min(stored, most);
  return std::string(1, static_cast<char>('0' + shown));
}

// The count the first character stands for, or -1 when it is outside 2 .. most.
int generationValue(const std::string& text, int most) {
  // Only the first character counts: ':' - '0' is 10, so ":" is accepted for descendants but
  // refused for ancestors, whose most is 7. An empty text becomes -1 and fails the same test.
  const int n = text.empty() ? -1 : text[0] - '0';
  return n >= kFewestGenerations && n <= most ? n : -1;
}

// The field shows the ordinal century: 1900 / 100 + 1 gives "20". pressOptionsOk reverses this
// with (n - 1) * 100.
std::string centuryText(int defaultCentury) { return std::to_string(defaultCentury / 100 + 1); }

void refuse(Host& host, WindowHandle owner, MessageId message, OptionsOutcome& outcome,
            OptionsField field) {
  showMessage(host, owner, message);
  outcome.refused = field;
}

// Stops at one character so that the root "/" is kept; "/data//" becomes "/data".
std::string withoutFinalSlash(std::string directory) {
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

}  // namespace

OptionsFields optionsFieldsFor(const Database& db, const std::string& directory) {
  OptionsFields f;
  f.numericDates = db.numericDates != 0;
  f.dayFirst = db.dayFirst != 0;
  f.inches = db.header.units == 'i';
  f.ancestorGenerations = generationText(db.header.ancestorGenerations, kMostAncestors);
  f.descendantGenerations = generationText(db.header.descendantGenerations, kMostDescendants);
  f.directory = directory.substr(0, kDirectoryLimit);
  f.century = centuryText(db.defaultCentury);
  f.separator = std::string(1, db.dateSeparator);
  return f;
}

std::filesystem::path fileDialogDirectory(const std::string& stored,
                                          const std::filesystem::path& startDirectory) {
  if (stored.empty()) return startDirectory;
  const std::filesystem::path p(stored);
  return p.is_absolute() ? p : startDirectory / p;
}

std::string readStartDirectory(SettingsStore& settings) {
  std::string value =
      settings.get(std::string(res::stringText(MSG_DEFAULTS_SECTION)), kDirectoryKey);
  if (value.size() > kDirectoryLimit) value.resize(kDirectoryLimit);
  return value;
}

OptionsOutcome pressOptionsOk(Host& host, WindowHandle owner, Database& db, OptionsFields& fields,
                              const std::filesystem::path& startDirectory,
                              SettingsStore& settings) {
  OptionsOutcome outcome;
  // Held as unsigned char because isalnum is undefined for the negative values a plain char can
  // have.
  const unsigned char separator = fields.separator.empty() ? 0 : fields.separator[0];
  if (separator == 0 || separator == ' ' || std::isalnum(separator)) {
    // The refused text is replaced by the current separator. The century is treated likewise, but
    // refused generations and directories stay as typed.
    fields.separator = std::string(1, db.dateSeparator);
    refuse(host, owner, MSG_BAD_SEPARATOR, outcome, OptionsField::kSeparator);
    return outcome;
  }

  const std::string century = trimBlanks(fields.century);
  const bool digitsOnly =
      std::all_of(century.begin(), century.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly || century.size() > 2) {
    fields.century = centuryText(db.defaultCentury);
    refuse(host, owner, MSG_BAD_CENTURY, outcome, OptionsField::kCentury);
    return outcome;
  }
  // The lower bound of 1 keeps defaultCentury from going negative: 20 gives 1900, while 0 counts
  // as 1 and gives 0.
  const int n = std::max(1, static_cast<int>(readUnsigned(century)));

  const int ancestors = generationValue(fields.ancestorGenerations, kMostAncestors);
  if (ancestors < 0) {
    refuse(host, owner, MSG_BAD_ANCESTOR_GENERATIONS, outcome, OptionsField::kAncestors);
    return outcome;
  }
  const int descendants = generationValue(fields.descendantGenerations, kMostDescendants);
  if (descendants < 0) {
    refuse(host, owner, MSG_BAD_DESCENDANT_GENERATIONS, outcome, OptionsField::kDescendants);
    return outcome;
  }

  const std::string directory = withoutFinalSlash(trimBlanks(fields.directory));
  // An empty directory is accepted and stored, which makes fileDialogDirectory fall back to the
  // start directory.
  if (!directory.empty()) {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a path that cannot be examined
    // is refused like a missing one. A relative directory is tested against startDirectory but
    // stored relative.
    if (!std::filesystem::is_directory(fileDialogDirectory(directory, startDirectory), error)) {
      refuse(host, owner, MSG_NO_SUCH_DIRECTORY, outcome, OptionsField::kDirectory);
      return outcome;
    }
  }

  settings.set(std::string(res::stringText(MSG_DEFAULTS_SECTION)), kDirectoryKey, directory);
  FileHeader& h = db.header;
  db.numericDates = h.numericDates = fields.numericDates ? 1 : 0;
  db.dayFirst = h.dayFirst = fields.dayFirst ? 1 : 0;
  db.dateSeparator = h.dateSeparator = static_cast<char>(separator);
  // Two digits give at most (99 - 1) * 100 = 9800, which fits the header's 16 bits.
  db.defaultCentury = (n - 1) * 100;
  h.defaultCentury = static_cast<std::int16_t>(db.defaultCentury);
  h.ancestorGenerations = static_cast<std::uint8_t>(ancestors);
  h.descendantGenerations = static_cast<std::uint8_t>(descendants);
  h.units = fields.inches ? 'i' : 'c';
  db.unitsCentimetres = !fields.inches;
  db.headerChanged = true;
  outcome.stored = true;
  outcome.directory = directory;
  return outcome;
}

}  // namespace tav
