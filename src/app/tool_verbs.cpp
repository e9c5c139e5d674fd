// The verbs of taviolin-tool that create and inspect data files.
#include "app/tool_verbs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/tool_args.h"
#include "app/tool_gedcom_verbs.h"
#include "app/tool_host.h"
#include "platform/cp1252.h"
#include "resources/texts.h"
#include "store/database.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {

namespace {

std::string utf8(std::string_view cp1252) {
  return terminalText(cp1252);
}

int runNew(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {"title", "people", "events"}, {"yes"});
  if (!args || args->positional.size() != 1 || !args->value("title")) return toolUsage();
  // The defaults are text so that typed and default sizes take the same path through the parser.
  const auto people = parseWholeNumber(args->value("people").value_or("400"), 0, 99999);
  const auto events = parseWholeNumber(args->value("events").value_or("1500"), 0, 99999);
  if (!people || !events) return toolUsage();
  const auto title = utf8ToCp1252(*args->value("title"));
  if (!title) return toolFailure("the title holds a character that a data file cannot store");
  // Trimmed before measuring, so blanks at the ends do not use up the 31 characters; the trimmed
  // form is what goes into the header.
  const std::string trimmed = trimBlanks(*title);
  if (trimmed.size() > 31) return toolFailure("the title is longer than 31 characters");

  ToolHost host(args->has("yes"));
  Database db(host);
  if (checkNewDatabaseValues(host, 0, trimmed, *people, *events) == 0) return kExitFailure;
  const std::string& file = args->positional[0];
  if (std::filesystem::exists(file)) {
    MessageRequest ask;
    ask.text = formatText("%s already exists. Replace it?", file.c_str());
    ask.caption = "WARNING";
    ask.icon = MessageIcon::kQuestion;
    ask.buttons = MessageButtons::kYesNo;
    // Without --yes the host gives this default, so an existing file is kept and the verb ends
    // with status 1.
    ask.defaultButton = kIdNo;
    if (host.messageBox(0, ask) != kIdYes) return kExitFailure;
  }
  // The header and the path must both be set before createDatabase, which is handed neither.
  prepareNewHeader(db, trimmed, *people, *events);
  db.path = file;
  if (db.createDatabase(0) == 0) return kExitFailure;
  db.closeDatabase();
  return host.reportedFailure() ? kExitFailure : 0;
}

int runInfo(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {}, {});
  if (!args || args->positional.size() != 1) return toolUsage();
  ToolHost host;
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  // A reference into `db`, so the fields are printed before the database is closed.
  const FileHeader& h = db.header;
  std::cout << "File: " << db.path << "\n"
            << "Title: " << utf8(fieldText(h.title)) << "\n"
            << "Date created: " << utf8(fieldText(h.created)) << "\n"
            << "Last changed: " << utf8(fieldText(h.lastChanged)) << "\n"
            << "People: " << db.usedPeople << " of " << db.maxPeople << "\n"
            << "Events: " << db.usedEvents << " of " << db.maxEvents << "\n";
  db.closeDatabase();
  return 0;
}

// One line per slot, as the person and event lists show them.
int runSlots(int argc, char** argv, bool people) {
  auto args = parseToolArgs(argc, argv, {}, {"used"});
  if (!args || args->positional.size() != 1) return toolUsage();
  ToolHost host;
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  const int slots = people ? db.maxPeople : db.maxEvents;
  char line[kDisplayStringSize];
  // Slots are numbered from 1 up to and including the maximum. Free slots are listed too unless
  // --used is given.
  for (int r = 1; r <= slots; ++r) {
    if (args->has("used") && (people ? db.personFree(r) : db.eventFree(r))) continue;
    if (people) db.personDisplayString(r, line);
    else db.eventDisplayString(r, line);
    std::printf("%04d    %s\n", r, utf8(line).c_str());
  }
  db.closeDatabase();
  return host.reportedFailure() ? kExitFailure : 0;
}

int runPeople(int argc, char** argv) { return runSlots(argc, argv, true); }
int runEvents(int argc, char** argv) { return runSlots(argc, argv, false); }

std::string personName(Database& db, int refno) {
  // The tests run left to right, so a refno outside the file is turned away before its slot is
  // looked up or read. A successful read replaces PersonBuffer, so callers must copy a record they
  // still need.
  if (!db.validPerson(refno) || db.personFree(refno) || db.readPerson(refno) == 0) {
    return "unknown person";
  }
  std::string name = fieldText(db.PersonBuffer.forenames);
  if (!name.empty()) name += ' ';
  name += fieldText(db.PersonBuffer.surname);
  return utf8(name) + " (" + std::to_string(refno) + ")";
}

void printNotes(Database& db, std::int32_t notes, const char* indent) {
  if (notes <= 0 || db.readNotes(notes) == 0) return;
  std::string text = db.NotesText.data();
  std::string line;
  // Runs one step past the last character so that a final line without a break is printed as well.
  // Only '\r' ends a line, and the breaks that follow it are swallowed together: "a\r\n\r\nb"
  // prints "a" and "b" with no blank line between.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r') {
      std::cout << indent << utf8(line) << "\n";
      line.clear();
      while (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) ++i;
    } else {
      line += text[i];
    }
  }
}

// "Born: 1st May 1900, Leeds (source: parish register)" and its notes.
void printEvent(Database& db, const char* label, int refno) {
  if (refno <= 0 || db.readEvent(refno) == 0) return;
  const EventRecord e = db.EventBuffer;
  std::cout << label << ": " << utf8(formatDate(db.dateStyle(), e.day, e.month, e.year));
  if (e.place[0] != 0) std::cout << ", " << utf8(fieldText(e.place));
  if (e.source[0] != 0) std::cout << " (source: " << utf8(fieldText(e.source)) << ")";
  std::cout << "\n";
  printNotes(db, e.notes, "    ");
}

int runShow(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {}, {});
  if (!args || args->positional.size() != 2) return toolUsage();
  const auto refno = parseWholeNumber(args->positional[1], 1, 32767);
  if (!refno) return toolUsage();
  ToolHost host;
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  const int p = *refno;
  if (!db.validPerson(p) || db.personFree(p)) {
    db.closeDatabase();
    return toolFailure("person " + std::to_string(p) + " is not in use");
  }
  db.readPerson(p);
  // Copied because personName reads other people into PersonBuffer, while the notes of this person
  // are needed at the very end.
  const PersonRecord person = db.PersonBuffer;
  // Mixing printf and std::cout keeps its order only because the two are synchronised by default.
  std::printf("Person %04d\n", p);
  std::cout << "Surname: " << utf8(fieldText(person.surname)) << "\n"
            << "Forenames: " << utf8(fieldText(person.forenames)) << "\n"
            << "Sex: "
            << (person.sex == 'M' ? "male" : person.sex == 'F' ? "female" : "not recorded")
            << "\n";
  printEvent(db, "Born", birthEventOf(db, p));
  if (birthEventOf(db, p) > 0) {
    // Relies on EventBuffer holding the birth event that printEvent has just read, so this block
    // has to stay right after that call. In a birth event persons[0] is the child and persons[1]
    // and persons[2] are the parents.
    const EventRecord birth = db.EventBuffer;
    for (int k = 1; k <= 2; ++k) {
      if (birth.persons[k] > 0) {
        std::cout << "Parent " << k << ": " << personName(db, birth.persons[k]) << "\n";
      }
    }
  }
  printEvent(db, "Baptised", baptismEventOf(db, p));
  printEvent(db, "Died", deathEventOf(db, p));
  EventList marriages;
  marriagesOf(db, p, marriages);
  for (int m : marriages) {
    // A negative entry ends the list, and so does an event that cannot be read.
    if (m < 0 || db.readEvent(m) == 0) break;
    // The couple are persons[0] and persons[1], in either order: for person 12, both {12, 30} and
    // {30, 12} give spouse 30. This is taken from the buffer before printEvent reads into it
    // again.
    const int spouse = db.EventBuffer.persons[0] == p ? db.EventBuffer.persons[1]
                                                      : db.EventBuffer.persons[0];
    // The temporary label string lives until the whole call ends, so the pointer from c_str()
    // stays valid inside printEvent.
    printEvent(db, ("Married " + personName(db, spouse)).c_str(), m);
  }
  EventList children;
  childrenOf(db, p, children);
  // In birth order: the list comes earliest first, the rest as recorded.
  struct Child {
    int refno, year, month, day;
  };
  std::vector<Child> born;
  for (int b : children) {
    if (b < 0 || db.readEvent(b) == 0) break;
    const EventRecord& e = db.EventBuffer;
    // The values are copied out because `e` refers to the shared buffer, which the next read
    // overwrites. A birth without a year is given 9999 and sorts last: years 1905, 0, 1898 come
    // out as 1898, 1905 and then the undated one.
    born.push_back({e.persons[0], e.year > 0 ? e.year : 9999, e.month, e.day});
  }
  // Compares year, then month, then day, so a month of 0 comes ahead of month 5 in the same year.
  // The stable sort keeps children with equal dates in the order of the list.
  std::stable_sort(born.begin(), born.end(), [](const Child& a, const Child& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
  });
  for (const Child& c : born) std::cout << "Child: " << personName(db, c.refno) << "\n";
  if (person.notes > 0) {
    std::cout << "Notes:\n";
    printNotes(db, person.notes, "    ");
  }
  db.closeDatabase();
  // What could be read has been printed by now, but a warning or error shown on the way still
  // makes the status 1.
  return host.reportedFailure() ? kExitFailure : 0;
}

// main looks a verb up here by its exact name. The usage text is kept separately in
// toolUsageText(), so a new verb needs an entry in both.
constexpr ToolVerb kVerbs[] = {
    {"new", runNew},           {"info", runInfo},         {"people", runPeople},
    {"events", runEvents},     {"show", runShow},         {"extract", runExtract},
    {"check", runCheck},       {"integrity", runIntegrity}, {"import", runImport},
    {"export", runExport},     {"print", runPrint},         {"chart", runChart},
};

}  // namespace

// Sets the path first, because openFile works on db.path. Only a result of 1 counts as open. The
// extra line is printed just for a file in an older format, and callers return kExitFailure on
// false without adding a message.
bool openForTool(Database& db, const std::string& file) {
  db.path = file;
  if (db.openFile(0) == 1) return true;
  if (db.olderFormat()) std::cerr << "taviolin-tool: " << res::kOlderFormatText << "\n";
  return false;
}

// The span points into the static table, so it stays valid for the whole run.
std::span<const ToolVerb> toolVerbs() { return kVerbs; }

}  // namespace tav
