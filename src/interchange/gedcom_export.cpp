/*
 * Writes the people of an open database as a GEDCOM text file, in two stages. First the selection,
 * the people's own events, the families made by marriages and those made by births are gathered in
 * memory, in that order, as the later steps use the earlier tables. Then the header, individuals
 * and families go through one buffered writer into a replacement file, committed after a flush and
 * a sync. Refnos and family numbers become the cross-references that tie the records together.
 * Around this stand helpers for the dialog: checks, text splitting and the submitter's stored
 * details.
 */
#include "interchange/gedcom_export.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "interchange/gedcom_common.h"
#include "platform/cp1252.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"
#include "store/relatives.h"

namespace tav {
namespace {

// Apart from the submitter's section, which the dialog clears on O&K.
constexpr char kExportSection[] = "GEDCOM Export";
constexpr char kCharsetKey[] = "Charset";
constexpr std::size_t kLineChars = 72;
constexpr std::size_t kSubmitterChars = 32;
constexpr std::size_t kPhoneChars = 23;
constexpr std::size_t kNoteLineChars = 64;
constexpr int kSpouseFamilies = 20;

// Buffered lines of the GEDCOM file; the first short write ends the output.
class LineWriter {
 public:
  LineWriter(PositionedFile& file, GedcomExportCharset charset)
      : file_(file), utf8_(charset == GedcomExportCharset::kUtf8) {}

  // The level is written as a single digit, so it must lie between 0 and 9, and the space after
  // the tag is written even when the value is empty. Once a write has failed, further lines are
  // dropped, so callers may check failed() after a whole record.
  void line(int level, std::string_view tag, std::string_view value) {
    if (failed_) return;
    buffer_ += static_cast<char>('0' + level);
    buffer_ += ' ';
    buffer_ += tag;
    buffer_ += ' ';
    // A control character inside a value would break the line for a reader;
    // trailing spaces a reader drops are not written.
    while (!value.empty() &&
           (value.back() == ' ' || static_cast<unsigned char>(value.back()) < 0x20))
      value.remove_suffix(1);
    // The value is code page 1252. For UTF-8 the byte E9 (e acute) goes out as C3 A9; for the
    // other set it stays E9.
    for (char c : value) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20)
        buffer_ += ' ';
      else if (utf8_ && byte >= 0x80)
        appendUtf8(buffer_, cp1252ToUnicode(byte));
      else
        buffer_ += c;
    }
    buffer_ += "\r\n";
    // Lines wait in memory until 32 KB have gathered, so a failed write may come to light well
    // after its lines were added.
    if (buffer_.size() >= kFlushSize) flush();
  }

  // False once a write stored fewer bytes than it was given.
  bool flush() {
    if (!failed_ && !buffer_.empty()) {
      // The flag stays set after a short write, and the buffer is cleared either way, so no text
      // is written twice.
      failed_ = file_.write(buffer_.data(), buffer_.size()) != buffer_.size();
      buffer_.clear();
    }
    return !failed_;
  }
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kFlushSize = 32 * 1024;
  PositionedFile& file_;
  bool utf8_;
  std::string buffer_;
  bool failed_ = false;
};

// A person's own birth, baptism and death (type 0: none) and whether they
// married: read once, as reading them for the families and again for the
// records would double the export's reads.
struct OwnEvents {
  EventRecord birth{}, baptism{}, death{};
  bool married = false;
};

// One FAM record in the making. -1 means none: a single parent leaves husband or wife at -1, and a
// family made from a birth has no marriage. Only the first childCount entries of children are in
// use.
struct ExportFamily {
  int husband = -1;
  int wife = -1;
  int marriage = -1;
  std::array<int, kGedcomFamilyChildren> children;
  int childCount = 0;
};

// Runs one export. It holds references to the database and the request, so both must outlive it.
class Exporter {
 public:
  Exporter(Database& db, const GedcomExportRequest& request)
      : db_(db), host_(db.host()), request_(request) {}

  GedcomExportResult run(FileSystem& files);

 private:
  // Takes a person field as it stands: 0, -1 or a number past the last person counts as not
  // selected, so callers need no range check before they index by a selected refno.
  bool selected(int refno) const {
    return refno >= 1 && refno <= db_.maxPeople && selected_[static_cast<std::size_t>(refno)] != 0;
  }
  bool buildSelection();
  char sexOf(int refno);
  int createFamily(int first, int other, int marriage);
  bool appendSpouseFamily(int person, int family);
  int familyOfCouple(int parent1, int parent2) const;
  int familyOfSingle(int parent) const;
  void readOwnEvents();
  void buildMarriages();
  void buildBirths();
  bool writeHeader(LineWriter& out);
  bool writeNotes(LineWriter& out, std::int32_t chain, int level = 1);
  bool writeEvent(LineWriter& out, std::string_view tag, const EventRecord& e);
  bool writeIndividual(LineWriter& out, int refno);
  bool writeFamily(LineWriter& out, int number);
  // True when the data file lost its handle: every later read would fail.
  bool dataFileLost() const { return db_.handleLost(); }

  Database& db_;
  Host& host_;
  const GedcomExportRequest& request_;
  // The per-person tables have maxPeople + 1 entries and are indexed by refno directly.
  std::vector<std::uint8_t> selected_;
  std::vector<char> sex_;  // 0 not read yet, 1 read and not recorded
  // Family number n is at index n - 1; the number itself goes into the @F cross-references.
  std::vector<ExportFamily> families_;
  // A person's family numbers, filled from the front; the first -1 ends the list.
  std::vector<std::array<int, kSpouseFamilies>> spouseFamilies_;
  // The family a person is a child of, or -1. It is set only when that family lists the person
  // too.
  std::vector<int> childFamily_;
  std::vector<OwnEvents> own_;
  std::unordered_map<int, EventRecord> marriages_;  // by event refno, as read
  std::unordered_set<int> familyOfMarriage_;        // marriages that have a family
  bool limitShown_ = false;
};

// Sizes and clears the per-person tables, then marks who is exported. False means that the
// collector returned 0; a database without people still gives true for kEveryone, which run()
// catches by looking for a marked person.
bool Exporter::buildSelection() {
  const std::size_t slots = static_cast<std::size_t>(db_.maxPeople) + 1;
  selected_.assign(slots, 0);
  sex_.assign(slots, 0);
  spouseFamilies_.assign(slots, {});
  for (auto& list : spouseFamilies_) list.fill(-1);
  childFamily_.assign(slots, -1);
  families_.clear();
  families_.reserve(kGedcomMaxFamilies);
  if (request_.selection == ExportSelection::kEveryone) {
    for (int r = 1; r <= db_.maxPeople; ++r) {
      if (!db_.personFree(r)) selected_[static_cast<std::size_t>(r)] = 1;
    }
    return true;
  }
  std::vector<int> people;
  int count = 0;
  switch (request_.selection) {
    case ExportSelection::kAncestors:
      count = collectAncestors(db_, request_.person, people, true);
      break;
    case ExportSelection::kDescendants:
      count = collectDescendants(db_, request_.person, people, true);
      break;
    default:
      count = collectRelations(db_, request_.person, people);
      break;
  }
  if (count == 0) return false;
  for (int r : people) {
    if (db_.validPerson(r)) selected_[static_cast<std::size_t>(r)] = 1;
  }
  return true;
}

char Exporter::sexOf(int refno) {
  char& cached = sex_[static_cast<std::size_t>(refno)];
  if (cached == 0) {
    // Set before the read, so that a person who cannot be read or has no recorded sex is not read
    // again.
    cached = 1;
    if (db_.readPerson(refno) != 0 &&
        (db_.PersonBuffer.sex == 'M' || db_.PersonBuffer.sex == 'F')) {
      cached = db_.PersonBuffer.sex;
    }
  }
  return cached;
}

// Takes the first free slot, which keeps the list without gaps; false when all 20 are in use.
bool Exporter::appendSpouseFamily(int person, int family) {
  for (int& slot : spouseFamilies_[static_cast<std::size_t>(person)]) {
    if (slot == -1) {
      slot = family;
      return true;
    }
  }
  return false;
}

// A new family of `first` and `other` (-1 for a single parent), husband and
// wife chosen by sex; -1 when the table is full.
int Exporter::createFamily(int first, int other, int marriage) {
  // The message appears once per export. Families past the limit are not made, and the callers
  // carry on with the next marriage or person.
  if (static_cast<int>(families_.size()) >= kGedcomMaxFamilies) {
    if (!limitShown_)
      showGedcomText(host_, db_.owner(), std::string(res::kGedcomExportFamilyLimit));
    limitShown_ = true;
    return -1;
  }
  ExportFamily f;
  f.children.fill(-1);
  f.marriage = marriage;
  // A lone parent becomes the wife unless recorded as M. A couple is turned round only when the
  // second is M and the first is not: F and M make the second the husband, while two people of
  // unknown sex keep their order, the first as husband.
  if (other < 0) {
    (sexOf(first) == 'M' ? f.husband : f.wife) = first;
  } else if (sexOf(first) != 'M' && sexOf(other) == 'M') {
    f.husband = other;
    f.wife = first;
  } else {
    f.husband = first;
    f.wife = other;
  }
  families_.push_back(f);
  // The size after the push is the new family's number, so the first family is 1.
  const int number = static_cast<int>(families_.size());
  appendSpouseFamily(first, number);
  if (other > 0) appendSpouseFamily(other, number);
  return number;
}

// The first family that has both people as spouses. For a couple with two marriages that is the
// one added first, so their children gather in one family.
int Exporter::familyOfCouple(int parent1, int parent2) const {
  const auto& other = spouseFamilies_[static_cast<std::size_t>(parent2)];
  for (int f : spouseFamilies_[static_cast<std::size_t>(parent1)]) {
    if (f == -1) break;
    if (std::find(other.begin(), other.end(), f) != other.end()) return f;
  }
  return -1;
}

// Looks for a family with exactly one spouse set. That may be a marriage whose partner is not
// recorded, so a child with one known parent joins it instead of opening another family.
int Exporter::familyOfSingle(int parent) const {
  for (int f : spouseFamilies_[static_cast<std::size_t>(parent)]) {
    if (f == -1) break;
    const ExportFamily& family = families_[static_cast<std::size_t>(f - 1)];
    if ((family.husband > 0) != (family.wife > 0)) return f;
  }
  return -1;
}

// The first event of each kind in the person's row that names them first,
// as birthEventOf, baptismEventOf and deathEventOf find it.
void Exporter::readOwnEvents() {
  own_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, OwnEvents{});
  for (int k = 1; k <= db_.maxPeople && !dataFileLost(); ++k) {
    if (!selected(k)) continue;
    OwnEvents& own = own_[static_cast<std::size_t>(k)];
    const PersonEventRow row = db_.eventsOf(k);
    for (Refno e : row) {
      if (e <= 0 || db_.readEvent(e) == 0) continue;
      // This refers to the shared buffer that readEvent fills, so whatever must last beyond this
      // turn is copied into marriages_ or own_.
      const EventRecord& ev = db_.EventBuffer;
      // Tested before the check that the person is named first, because a marriage counts for both
      // spouses. The other way round, the second spouse's married flag would stay false.
      if (ev.type == kEventMarriage && (ev.persons[0] == k || ev.persons[1] == k)) {
        own.married = true;
        marriages_[e] = ev;
      }
      if (ev.persons[0] != k) continue;
      EventRecord* slot = ev.type == kEventBirth     ? &own.birth
                          : ev.type == kEventBaptism ? &own.baptism
                          : ev.type == kEventDeath   ? &own.death
                                                     : nullptr;
      // Type 0 marks an empty slot, so a later event of the same kind does not replace the first.
      if (slot != nullptr && slot->type == 0) *slot = ev;
    }
  }
}

void Exporter::buildMarriages() {
  for (int k = 1; k <= db_.maxPeople; ++k) {
    if (!selected(k)) continue;
    if (!own_[static_cast<std::size_t>(k)].married) continue;
    EventList marriages;
    marriagesOf(db_, k, marriages);
    for (int m : marriages) {
      // A negative entry, or a marriage that readOwnEvents did not keep, ends this person's list.
      const auto found = m < 0 ? marriages_.end() : marriages_.find(m);
      if (found == marriages_.end()) break;
      // Every marriage is a family of its own, a second one of the same
      // couple too; it is met again from the other spouse's side.
      if (!familyOfMarriage_.insert(m).second) continue;
      const EventRecord& e = found->second;
      // Example: marriage 40 joins persons 3 and 8. At k = 3 the other is 8 and the family is
      // made; at k = 8 the number 40 is already in the set and is passed over. A recorded spouse
      // who is not selected gives no family here, since a reference to that spouse would have no
      // record in the file.
      const int other = e.persons[0] == k ? e.persons[1] : e.persons[0];
      if (other <= 0)
        createFamily(k, -1, m);
      else if (selected(other))
        createFamily(k, other, m);
    }
    if (dataFileLost()) return;
  }
}

// Must run after buildMarriages, so that children find the family their parents' marriage made.
// Run first, it would open a separate family for a married couple.
void Exporter::buildBirths() {
  for (int k = 1; k <= db_.maxPeople; ++k) {
    if (!selected(k)) continue;
    const EventRecord& birth = own_[static_cast<std::size_t>(k)].birth;
    if (birth.type == 0) continue;
    // Entries 1 and 2 of a birth hold the parents. One who is missing or not selected becomes -1,
    // and a remaining one is moved to parent1: entries 0 and 12 end as 12 and -1.
    int parent1 = selected(birth.persons[1]) ? birth.persons[1] : -1;
    int parent2 = selected(birth.persons[2]) ? birth.persons[2] : -1;
    if (parent1 < 0) std::swap(parent1, parent2);
    if (parent1 < 0) continue;
    int family = -1;
    // The same person entered as both parents is treated as a single parent.
    if (parent2 > 0 && parent2 != parent1) {
      family = familyOfCouple(parent1, parent2);
      if (family < 0) family = createFamily(parent1, parent2, -1);
    } else {
      family = familyOfSingle(parent1);
      if (family < 0) family = createFamily(parent1, -1, -1);
    }
    if (family < 0) continue;
    ExportFamily& f = families_[static_cast<std::size_t>(family - 1)];
    const auto end = f.children.begin() + f.childCount;
    if (std::find(f.children.begin(), end, k) == end) {
      // A 21st child is left out on both sides: it gets no CHIL line and, as childFamily_ stays
      // -1, no FAMC line to a family that does not list it.
      if (f.childCount == kGedcomFamilyChildren) continue;
      f.children[static_cast<std::size_t>(f.childCount++)] = k;
    }
    childFamily_[static_cast<std::size_t>(k)] = family;
  }
}

bool Exporter::writeHeader(LineWriter& out) {
  const LocalTime today = host_.now();
  out.line(0, "HEAD", "");
  out.line(1, "SOUR", programTitle());
  out.line(1, "DEST", "PAF");
  out.line(1, "DATE", gedcomDate(today.day, today.month, today.year));
  // Must agree with the writer, which run() builds from the same request_.charset.
  out.line(1, "CHAR", request_.charset == GedcomExportCharset::kUtf8 ? "UTF-8" : "IBMPC");
  // The host's name is UTF-8; the file's text is in the data file's code
  // page until the writer converts it, so the name is too where it can be.
  const std::string name = std::filesystem::path(request_.path).filename().string();
  out.line(1, "FILE", utf8ToCp1252(name).value_or(name));
  // A submitter without a cross-reference cannot be pointed to, and peers
  // drop one that the header does not name.
  out.line(1, "SUBM", "@SUBM@");
  const SubmitterDetails& s = request_.submitter;
  out.line(0, "@SUBM@", "SUBM");
  out.line(1, "NAME", s.name);
  out.line(1, "PHON", s.phone);
  if (!s.address1.empty()) {
    out.line(1, "ADDR", s.address1);
    // CONT continues the line above it, so a second address line is written only below a first
    // one.
    if (!s.address2.empty()) out.line(2, "CONT", s.address2);
  }
  if (!s.comments1.empty()) {
    out.line(1, "COMM", s.comments1);
    if (!s.comments2.empty()) out.line(2, "CONT", s.comments2);
  }
  return !out.failed();
}

// The notes chain as NOTE and CONT lines; false when it could not be read.
bool Exporter::writeNotes(LineWriter& out, std::int32_t chain, int level) {
  if (db_.readNotes(chain) == 0) return false;
  // The view lies in the database's own notes buffer, so no other notes may be read before the
  // loop is done.
  std::string_view text(db_.NotesText.data());
  bool first = true;
  while (true) {
    // A lone line feed ends a line as a carriage return does.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    out.line(first ? level : level + 1, first ? "NOTE" : "CONT",
             text.substr(0, std::min(end, kNoteLineChars)));
    first = false;
    if (end == text.size()) break;
    std::size_t next = end;
    // A carriage return takes along one more return and one line feed if they follow. "A\r\r\nB"
    // gives NOTE A and CONT B, while "A\r\n\r\nB" keeps its blank line as an empty CONT.
    if (text[next] == '\r') {
      ++next;
      if (next < text.size() && text[next] == '\r') ++next;
      if (next < text.size() && text[next] == '\n') ++next;
    } else {
      ++next;
    }
    text.remove_prefix(next);
    // Text that ends in a break gets no empty CONT after it.
    if (text.empty()) break;
  }
  return true;
}

// The event's line with its date, place, source and notes; false when its
// notes could not be read.
bool Exporter::writeEvent(LineWriter& out, std::string_view tag, const EventRecord& e) {
  if (e.type == 0) return true;
  // An event with nothing to tell writes no line and still counts as success. A day or month
  // without a year is not enough, as DATE needs a year.
  if (e.place[0] == 0 && e.year <= 0 && e.source[0] == 0 && e.notes <= 0) return true;
  out.line(1, tag, "");
  if (e.year > 0) out.line(2, "DATE", gedcomDate(e.day, e.month, e.year));
  if (e.place[0] != 0) out.line(2, "PLAC", fieldText(e.place));
  if (e.source[0] != 0) out.line(2, "SOUR", fieldText(e.source));
  return e.notes <= 0 || writeNotes(out, e.notes, 2);
}

// A NAME value GEDCOM can carry: "/" only around the surname, no spaces
// before the forenames or after either part, which a reader would drop.
std::string gedcomName(std::string forenames, std::string surname) {
  // Works on its own copies of the two parts. Forenames "Ann/Mary " and surname "Lee" give "Ann
  // Mary /Lee/"; blank forenames give "/Lee/".
  for (std::string* part : {&forenames, &surname}) {
    for (char& c : *part) {
      if (c == '/' || static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    while (!part->empty() && part->back() == ' ') part->pop_back();
  }
  const std::size_t start = forenames.find_first_not_of(' ');
  forenames.erase(0, start == std::string::npos ? forenames.size() : start);
  if (forenames.empty()) return "/" + surname + "/";
  return forenames + " /" + surname + "/";
}

bool Exporter::writeIndividual(LineWriter& out, int refno) {
  if (db_.readPerson(refno) == 0) return false;
  // A copy, so that the fields used after the notes are read do not depend on what the shared
  // buffer holds by then.
  const PersonRecord p = db_.PersonBuffer;
  out.line(0, formatText("@I%d@", refno), "INDI");
  out.line(1, "REFN", formatText("P%d", refno));
  out.line(1, "NAME", gedcomName(fieldText(p.forenames), fieldText(p.surname)));
  if (p.sex == 'M' || p.sex == 'F') out.line(1, "SEX", std::string(1, p.sex));
  const OwnEvents& own = own_[static_cast<std::size_t>(refno)];
  // Stops at the first event whose notes cannot be read; the false then ends the whole export in
  // run().
  if (!writeEvent(out, "BIRT", own.birth) || !writeEvent(out, "CHR ", own.baptism) ||
      !writeEvent(out, "DEAT", own.death))
    return false;
  if (p.notes > 0 && !writeNotes(out, p.notes)) return false;
  const int child = childFamily_[static_cast<std::size_t>(refno)];
  if (child > 0) out.line(1, "FAMC", formatText("@F%d@", child));
  for (int f : spouseFamilies_[static_cast<std::size_t>(refno)]) {
    if (f == -1) break;
    out.line(1, "FAMS", formatText("@F%d@", f));
  }
  return true;
}

bool Exporter::writeFamily(LineWriter& out, int number) {
  const ExportFamily& f = families_[static_cast<std::size_t>(number - 1)];
  out.line(0, formatText("@F%d@", number), "FAM");
  out.line(1, "REFN", formatText("F%d", number));
  if (f.husband > 0) out.line(1, "HUSB", formatText("@I%d@", f.husband));
  if (f.wife > 0) out.line(1, "WIFE", formatText("@I%d@", f.wife));
  if (f.marriage > 0) {
    // at() finds the marriage, because buildMarriages took its number from this same map and
    // nothing is removed from it.
    const EventRecord& m = marriages_.at(f.marriage);
    if (m.place[0] != 0 || m.notes > 0 || m.year > 0 || m.source[0] != 0) {
      // Written at level 1 and ahead of MARR, the notes belong to the family record and not to the
      // marriage event.
      if (m.notes > 0 && !writeNotes(out, m.notes)) return false;
      out.line(1, "MARR", "");
      if (m.year > 0) out.line(2, "DATE", gedcomDate(m.day, m.month, m.year));
      if (m.place[0] != 0) out.line(2, "PLAC", fieldText(m.place));
      if (m.source[0] != 0) out.line(2, "SOUR", fieldText(m.source));
    }
  }
  for (int i = 0; i < f.childCount; ++i) {
    out.line(1, "CHIL", formatText("@I%d@", f.children[static_cast<std::size_t>(i)]));
  }
  return true;
}

GedcomExportResult Exporter::run(FileSystem& files) {
  GedcomExportResult result;
  if (!buildSelection()) return result;
  if (std::none_of(selected_.begin(), selected_.end(), [](std::uint8_t s) { return s != 0; })) {
    showMessage(host_, db_.owner(), MSG_NOBODY_TO_EXTRACT);
    return result;
  }
  readOwnEvents();
  if (!dataFileLost()) buildMarriages();
  if (!dataFileLost()) buildBirths();
  // No file has been opened yet, so a data file lost during the gathering ends the export with the
  // target untouched.
  if (dataFileLost()) return result;

  // The file is written beside the target and takes its place only when it
  // is whole: an export that stops part-way leaves an older file as it was.
  ReplacementFile target(files, request_.path);
  PositionedFile* file = target.file();
  if (file == nullptr) {
    showMessage(host_, db_.owner(), MSG_CREATE_FILE_FAILED);
    return result;
  }
  WaitCursor wait(host_);
  LineWriter out(*file, request_.charset);
  // Hands back the counts reached so far, with finished still false.
  const auto writeFailed = [&]() {
    showMessage(host_, db_.owner(), MSG_WRITE_ERROR);
    return result;
  };
  if (!writeHeader(out)) return writeFailed();
  for (int k = 1; k <= db_.maxPeople; ++k) {
    if (!selected(k)) continue;
    // A record that cannot be read has shown its message; no family may
    // follow individuals that are missing.
    if (!writeIndividual(out, k)) return result;
    // As the writer buffers, a failure seen here may belong to earlier lines, and the count may
    // take in people whose lines were not stored.
    if (out.failed()) return writeFailed();
    ++result.individuals;
  }
  for (int f = 1; f <= static_cast<int>(families_.size()); ++f) {
    if (!writeFamily(out, f)) return result;
    if (out.failed()) return writeFailed();
    ++result.families;
  }
  out.line(0, "TRLR", "");
  // On the disk before it takes the target's place.
  if (!out.flush() || !file->sync()) return writeFailed();
  if (!target.commit()) {
    showMessage(host_, db_.owner(), MSG_CREATE_FILE_FAILED);
    return result;
  }
  // Set last, after the commit, so that the earlier returns all report an unfinished export.
  result.finished = true;
  return result;
}

// The settings file's values, as the desktop's stores give theirs.
SettingValue profileValue(const Profile& settings) {
  // The function refers to the profile without copying it, so it must not outlive it; the callers
  // here use it within one call.
  return [&settings](const std::string& section, const std::string& key) {
    return settings.get(section, key);
  };
}

}  // namespace

std::string gedcomDate(int day, int month, int year) {
  // What a reader could not take (a damaged month or day) is left out.
  if (month < 1 || month > 12) return formatText("%d", year);
  // The year is held to 1 to 2500 for the check alone and is printed as given. 31 April 1900 fails
  // the check and comes out as "Apr 1900".
  if (day > 0 && !validDate(day, month, std::clamp(year, 1, 2500))) day = 0;
  const std::string name(monthName(month).substr(0, 3));
  if (day <= 0) return formatText("%s %d", name.c_str(), year);
  return formatText("%d %s %d", day, name.c_str(), year);
}

TwoLines splitTwoLines(std::string_view text) {
  TwoLines out;
  const auto cut = [](std::string_view s) { return std::string(s.substr(0, kLineChars)); };
  const std::size_t brk = text.find_first_of("\r\n");
  if (brk != std::string_view::npos) {
    out.first = cut(text.substr(0, brk));
    // Up to two more break characters are passed over, so "\r\n" and "\r\r\n" each count as one
    // break. Later breaks stay in the second line, where LineWriter turns them into spaces.
    std::size_t rest = brk + 1;
    for (int extra = 0;
         extra < 2 && rest < text.size() && (text[rest] == '\r' || text[rest] == '\n'); ++extra) {
      ++rest;
    }
    out.second = cut(text.substr(rest));
    return out;
  }
  if (text.size() > 71) {
    // Searches backwards for the last space or comma that still fits; the separator stays on the
    // first line. In a text of 80 characters with a comma at index 60 and no other separator up to
    // 71, the first line gets 61 characters and the second 19. Separators before index 13 are
    // ignored, as they would leave a very short first line.
    for (std::size_t k = 71; k >= 13; --k) {
      if (text[k] == ' ' || text[k] == ',') {
        out.first = std::string(text.substr(0, k + 1));
        out.second = cut(text.substr(k + 1));
        return out;
      }
    }
    // With no place to split, the first line takes 72 characters and the second stays empty.
    out.first = cut(text);
    return out;
  }
  out.first = std::string(text);
  return out;
}

GedcomExportCharset loadExportCharset(const Profile& settings) {
  return loadExportCharset(profileValue(settings));
}

GedcomExportCharset loadExportCharset(const SettingValue& value) {
  // Case and surrounding blanks do not matter, so " utf-8 " selects UTF-8; other values, an empty
  // one included, give IBMPC.
  const std::string name = upperAscii(trimBlanks(value(kExportSection, kCharsetKey)));
  return name == "UTF-8" || name == "UTF8" ? GedcomExportCharset::kUtf8
                                           : GedcomExportCharset::kIbmpc;
}

SubmitterDetails typedSubmitter(std::string_view name, std::string_view phone,
                                std::string_view address, std::string_view comments) {
  SubmitterDetails d;
  d.name = std::string(name.substr(0, kSubmitterChars));
  d.phone = std::string(phone.substr(0, kPhoneChars));
  const TwoLines a = splitTwoLines(address);
  const TwoLines c = splitTwoLines(comments);
  d.address1 = a.first;
  d.address2 = a.second;
  d.comments1 = c.first;
  d.comments2 = c.second;
  return d;
}

StoredSubmitter loadSubmitter(const SettingValue& value) {
  StoredSubmitter s;
  s.name = value(kGedcomDataSection, "Submitter").substr(0, 35);
  s.phone = value(kGedcomDataSection, "Phone").substr(0, 22);
  const std::string a1 = value(kGedcomDataSection, "Address1");
  const std::string a2 = value(kGedcomDataSection, "Address2");
  s.address = a1;
  // The line break is added only between two filled lines; a stored Address2 without an Address1
  // leaves the address empty.
  if (!a1.empty() && !a2.empty()) s.address += "\r\n" + a2;
  return s;
}

StoredSubmitter loadSubmitter(const Profile& settings) {
  return loadSubmitter(profileValue(settings));
}

std::vector<std::pair<std::string, std::string>> submitterValues(const SubmitterDetails& details) {
  return {{"Submitter", details.name},
          {"Phone", details.phone},
          {"Address1", details.address1},
          {"Address2", details.address2}};
}

bool storeSubmitter(Profile& settings, const SubmitterDetails& details) {
  // The whole section goes first, so keys that submitterValues does not name are gone after the
  // save.
  settings.deleteSection(kGedcomDataSection);
  for (const auto& [key, value] : submitterValues(details))
    settings.set(kGedcomDataSection, key, value);
  return settings.save();
}

int checkExportPerson(Database& db, ExportSelection selection, int person) {
  if (selection == ExportSelection::kEveryone) return 1;
  // The comma operator shows the message and then yields 0, which is the refusal.
  if (person <= 0) return showMessage(db.host(), db.owner(), MSG_SELECT_PERSON), 0;
  if (db.personFree(person) || db.readPerson(person) == 0) {
    return showMessage(db.host(), db.owner(), MSG_NO_SUCH_PERSON), 0;
  }
  return 1;
}

int checkExportFile(Database& db, FileSystem& files, const std::string& path) {
  std::error_code error;
  // Whether the file is locked is asked only about an existing regular file, because the same call
  // also reports a missing one; a new file name therefore passes. The error argument keeps the
  // test from throwing.
  const bool inUse = sameFile(path, db.path) || (std::filesystem::is_regular_file(path, error) &&
                                                 files.isLockedOrMissing(path));
  if (inUse) return showMessage(db.host(), db.owner(), MSG_CANNOT_USE_FILE), 0;
  return 1;
}

GedcomExportResult exportGedcom(Database& db, const GedcomExportRequest& request,
                                FileSystem& files) {
  // A refused file gives a result with finished false and zero counts. The chosen person is not
  // checked here; checkExportPerson is a call of its own.
  if (checkExportFile(db, files, request.path) == 0) return {};
  return Exporter(db, request).run(files);
}

}  // namespace tav
