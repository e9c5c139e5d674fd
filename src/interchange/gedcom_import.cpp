#include "interchange/gedcom_import.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "interchange/gedcom_charset.h"
#include "interchange/gedcom_common.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr std::size_t kMaxLineChars = 255;
// UTF-8 may take four bytes for one character of a 255-character line.
constexpr std::size_t kMaxRawLine = 4 * kMaxLineChars;
constexpr std::size_t kSurnameChars = 31;
constexpr std::size_t kForenameChars = 63;
constexpr std::size_t kPlaceChars = 79;
constexpr std::size_t kNotesAppendLimit = 2475;
constexpr std::size_t kNotesChars = 2479;
constexpr std::size_t kWrapColumns = 46;
constexpr std::size_t kKeepBreakBelow = 30;

enum class Tag {
  kUnknown,
  kHead,
  kSour,
  kDest,
  kDate,
  kName,
  kChar,
  kSubm,
  kAddr,
  kPhon,
  kComm,
  kCont,
  kConc,
  kIndi,
  kSex,
  kBirt,
  kDeat,
  kNote,
  kFams,
  kFamc,
  kFam,
  kHusb,
  kWife,
  kChil,
  kMarr,
  kRefn,
  kPlac,
  kChr,
  kBapt,
  kTrlr,
};

Tag tagOf(std::string_view text) {
  static constexpr std::pair<std::string_view, Tag> kTags[] = {
      {"HEAD", Tag::kHead}, {"SOUR", Tag::kSour}, {"DEST", Tag::kDest}, {"DATE", Tag::kDate},
      {"NAME", Tag::kName}, {"CHAR", Tag::kChar}, {"SUBM", Tag::kSubm}, {"ADDR", Tag::kAddr},
      {"PHON", Tag::kPhon}, {"COMM", Tag::kComm}, {"CONT", Tag::kCont}, {"CONC", Tag::kConc},
      {"INDI", Tag::kIndi}, {"SEX", Tag::kSex},   {"BIRT", Tag::kBirt}, {"DEAT", Tag::kDeat},
      {"NOTE", Tag::kNote}, {"FAMS", Tag::kFams}, {"FAMC", Tag::kFamc}, {"FAM", Tag::kFam},
      {"FAMI", Tag::kFam},  {"HUSB", Tag::kHusb}, {"WIFE", Tag::kWife}, {"CHIL", Tag::kChil},
      {"MARR", Tag::kMarr}, {"REFN", Tag::kRefn}, {"RFN", Tag::kRefn},  {"PLAC", Tag::kPlac},
      {"CHR", Tag::kChr},   {"BAPT", Tag::kBapt}, {"TRLR", Tag::kTrlr},
  };
  for (const auto& [name, tag] : kTags) {
    if (name == text) return tag;
  }
  return Tag::kUnknown;
}

struct Line {
  bool wellFormed = false;
  int level = -1;  // -1: the line has no level at all
  std::string xref;
  Tag tag = Tag::kUnknown;
  std::string value;
};

std::string_view trimEnd(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads the lines of a GEDCOM file block by block. CR LF, LF and CR all end
// a line; the header's CHAR line sets how later lines are decoded.
class LineReader {
 public:
  explicit LineReader(PositionedFile& file) : file_(file), block_(kBlockSize) {}

  // The next line; false at the end of the file.
  bool next(Line& line) {
    std::string raw;
    bool tooLong = false;
    while (true) {
      if (pos_ == length_ && !fill()) {
        // Data that run out in the middle of a line leave it unfinished.
        if (raw.empty() && !tooLong) return false;
        line = Line{};
        return true;
      }
      const char c = block_[pos_++];
      if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (c == '\n') continue;
      }
      if (c == '\r' || c == '\n') {
        skipLineFeed_ = c == '\r';
        break;
      }
      if (raw.size() < kMaxRawLine)
        raw += c;
      else
        tooLong = true;
    }
    if (first_) {
      first_ = false;
      if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        raw.erase(0, 3);
        charset_ = GedcomCharset::kUtf8;
        byteOrderMark_ = true;
      }
    }
    std::string text = gedcomToCp1252(raw, charset_);
    parse(text, tooLong || text.size() > kMaxLineChars, line);
    trackHeader(line);
    return true;
  }

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  bool fill() {
    length_ = file_.read(block_.data(), block_.size());
    pos_ = 0;
    return length_ > 0;
  }

  static void parse(std::string_view s, bool tooLong, Line& line) {
    line = Line{};
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size() || s[i] < '0' || s[i] > '9') return;
    line.level = s[i] - '0';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (tooLong) return;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && s[i] == '@') {
      const std::size_t close = s.find('@', i + 1);
      if (close == std::string_view::npos) return;
      line.xref = std::string(s.substr(i + 1, close - i - 1));
      i = close + 1;
      while (i < s.size() && s[i] == ' ') ++i;
    }
    std::size_t end = s.find(' ', i);
    if (end == std::string_view::npos) end = s.size();
    line.tag = tagOf(s.substr(i, std::min<std::size_t>(end - i, 5)));
    i = end;
    // Notes text keeps its leading spaces: a CONC may start with the space
    // between two words.
    const bool text = line.tag == Tag::kNote || line.tag == Tag::kCont || line.tag == Tag::kConc;
    if (text && i < s.size()) ++i;
    while (!text && i < s.size() && s[i] == ' ') ++i;
    line.value = std::string(s.substr(i));
    line.wellFormed = true;
  }

  // The CHAR line of the header decides how the rest is read, unless a
  // byte-order mark said UTF-8 already.
  void trackHeader(const Line& line) {
    if (line.level == 0) inHead_ = line.wellFormed && line.tag == Tag::kHead;
    if (inHead_ && line.wellFormed && line.level == 1 && line.tag == Tag::kChar &&
        !byteOrderMark_) {
      charset_ = gedcomCharsetNamed(line.value);
    }
  }

  PositionedFile& file_;
  std::vector<char> block_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  bool skipLineFeed_ = false;
  bool first_ = true;
  bool byteOrderMark_ = false;
  bool inHead_ = false;
  GedcomCharset charset_ = GedcomCharset::kBytes;
};

// The text between the "@"s of a pointer value, or "" when it is none.
std::string pointerText(std::string_view value) {
  value = trimEnd(value);
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
  const std::string_view inner = value.substr(1, value.size() - 2);
  if (inner.find('@') != std::string_view::npos) return {};
  return std::string(inner);
}

// A REFN or RFN value: an optional letter, then digits; 0 when unusable.
int refnNumber(std::string_view value) {
  std::size_t i = 0;
  if (i < value.size() &&
      ((value[i] >= 'A' && value[i] <= 'Z') || (value[i] >= 'a' && value[i] <= 'z')))
    ++i;
  int n = 0;
  std::size_t digits = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9' && digits < 5; ++i, ++digits) {
    n = n * 10 + (value[i] - '0');
  }
  const bool ends = i == value.size() || value[i] == ' ';
  return digits > 0 && ends && n >= 1 && n <= 9999 ? n : 0;
}

// Keys of the identifier map: a cross-reference by its whole text, a record
// without one by the number of its REFN line. Appended, not "@" + text:
// GCC 12 at -O3 warns (wrongly) of overlapping copies inside the latter.
std::string keyOf(char kind, std::string_view text) {
  std::string key(1, kind);
  key.append(text);
  return key;
}
std::string xrefKey(std::string_view text) { return keyOf('@', text); }
std::string refnKey(int number) { return keyOf('#', std::to_string(number)); }

// The number of the pointer forms the dialect writes ("@I12@", "@12@"), 0
// for any other pointer.
int pointerNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z')))
    ++i;
  if (i == text.size() || text.size() - i > 4) return 0;
  int n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    n = n * 10 + (text[i] - '0');
  }
  return n >= 1 && n <= 9999 ? n : 0;
}

// Notes text gathered from NOTE, CONT and CONC lines, within the notes limit.
class NotesCollector {
 public:
  // A NOTE value: a new line after any text already held.
  void note(std::string_view value) { append(text_.empty() ? "" : "\r\n", value); }
  void cont(std::string_view value) { append("\r\n", value); }
  // CONC joins its value to the line before without a break; that line's
  // trailing spaces stay, for they may be the space between two words.
  void conc(std::string_view value) {
    if (text_.size() <= kNotesAppendLimit) text_ += value;
    cut();
  }
  std::string take() {
    trimTail();
    return std::move(text_);
  }
  bool empty() const { return text_.empty(); }

 private:
  void append(std::string_view separator, std::string_view value) {
    trimTail();
    if (text_.size() > kNotesAppendLimit) return;
    text_ += separator;
    text_ += value;
    cut();
  }
  void trimTail() {
    while (!text_.empty() && text_.back() == ' ') text_.pop_back();
  }
  void cut() {
    if (text_.size() > kNotesChars) text_.resize(kNotesChars);
  }
  std::string text_;
};

// A level-0 NOTE record, kept so that "1 NOTE @N12@" can take its text.
struct NotePiece {
  Tag tag;  // kNote for the record's own value, kCont or kConc
  std::string value;
};
using NoteRecords = std::unordered_map<std::string, std::vector<NotePiece>>;

struct EventData {
  Date date;
  bool dated = false;
  std::string place;
};

struct Individual {
  int ordinal = 0;
  std::string key;
  char sex = 0;
  bool named = false;
  std::string surname, forenames;
  EventData birth, christening, death;
  NotesCollector notes;
};

struct Family {
  std::string husband, wife;  // pointer texts, "" none
  std::vector<std::string> children;
  EventData marriage;
  std::string notes;
  bool childrenClosed = false;  // an invalid CHIL pointer ends the list
  NotesCollector collecting;
};

void parseName(std::string_view v, Individual& p) {
  // The fields end at a NUL, so what follows one is not part of the name.
  v = v.substr(0, v.find('\0'));
  const std::size_t slash = v.find('/');
  std::string_view surname, forenames;
  if (slash == std::string_view::npos) {
    forenames = v;
  } else {
    const std::size_t second = v.find('/', slash + 1);
    surname = v.substr(
        slash + 1, second == std::string_view::npos ? std::string_view::npos : second - slash - 1);
    if (slash == 0) {
      if (second != std::string_view::npos) {
        forenames = v.substr(second + 1);
        while (!forenames.empty() && forenames.front() == ' ') forenames.remove_prefix(1);
      }
    } else {
      forenames = v.substr(0, slash);
    }
  }
  p.surname = std::string(trimEnd(surname.substr(0, kSurnameChars)));
  p.forenames = std::string(trimEnd(forenames.substr(0, kForenameChars)));
  if (p.surname.empty()) p.surname.push_back('?');
  p.named = true;
}

std::string placeText(std::string_view value) {
  return std::string(trimEnd(value.substr(0, kPlaceChars)));
}

void setDate(std::string_view value, EventData& e) {
  Date d;
  if (parseGedcomDate(value, d)) {
    e.date = d;
    e.dated = true;
  }
}

// One line of the text as the rewrapping takes it: a kept break or a space.
bool breakChar(char c) {
  return c == ' ' || c == ',' || c == '.' || c == '-' || c == '/';
}

class Importer {
 public:
  Importer(Database& db, const GedcomImportRequest& request, FileSystem& files)
      : db_(db), host_(db.host()), request_(request), files_(files) {}

  GedcomImportResult run();

 private:
  std::unique_ptr<PositionedFile> reopen() {
    auto file = files_.openForReading(request_.path);
    if (file == nullptr) showMessage(host_, db_.owner(), MSG_GEDCOM_REOPEN_FAILED);
    return file;
  }
  bool scan(PositionedFile& file);
  int findRoom() const;
  bool importPass(PositionedFile& file);
  void lineOfIndividual(const Line& line, Individual& p);
  void lineOfFamily(const Line& line, Family& f);
  void noteLine(const Line& line, NotesCollector& notes);
  bool storeIndividual(Individual& p);
  bool storeFamilies();
  bool linkChildren();
  int createEvent(char type, int principal);
  bool storeEvent(char type, int person, const EventData& e);
  int refnoOf(const std::string& pointer) const;
  bool counts(int refno) const {
    return refno >= 1 && refno <= db_.maxPeople && stored_[static_cast<std::size_t>(refno)] != 0;
  }
  // Says that the import stopped part-way because the data file failed.
  void reportStop();

  Database& db_;
  Host& host_;
  const GedcomImportRequest& request_;
  FileSystem& files_;
  GedcomHeader header_;
  NoteRecords noteRecords_;
  int individualCount_ = 0;  // INDI records up to TRLR
  int run_ = 1;
  std::unordered_map<std::string, int> map_;
  std::vector<std::uint8_t> stored_;
  std::vector<Family> families_;
  struct KeptFamily {
    int husband, wife;
    std::vector<std::string> children;
  };
  std::vector<KeptFamily> kept_;
  bool familyLimitShown_ = false;
  bool eventSlotsFull_ = false;
  int eventsLost_ = 0;
  GedcomImportResult result_;
  Tag context_ = Tag::kUnknown;  // the tag of the latest level-1 line
};

// The first pass: the header, the counts and the NOTE records.
bool Importer::scan(PositionedFile& file) {
  LineReader reader(file);
  Line line;
  if (!reader.next(line) || !line.wellFormed || line.tag != Tag::kHead) {
    showMessage(host_, db_.owner(), file.failed() ? MSG_READ_ERROR : MSG_NOT_GEDCOM);
    return false;
  }
  bool inHeader = true;
  bool trailerSeen = false;
  Tag previous = Tag::kHead;
  std::vector<NotePiece>* note = nullptr;
  while (reader.next(line)) {
    if (!line.wellFormed) {
      if (line.level == 0) note = nullptr;
      previous = Tag::kUnknown;
      continue;
    }
    if (line.level == 0) {
      note = nullptr;
      if (line.tag == Tag::kIndi || line.tag == Tag::kFam) inHeader = false;
      if (line.tag == Tag::kIndi) {
        ++header_.individuals;
        if (!trailerSeen) ++individualCount_;
      }
      if (line.tag == Tag::kTrlr) trailerSeen = true;
      if (line.tag == Tag::kNote && !line.xref.empty() && !trailerSeen) {
        note = &noteRecords_[xrefKey(line.xref)];
        note->clear();
        note->push_back({Tag::kNote, line.value});
      }
    } else if (note != nullptr && (line.tag == Tag::kCont || line.tag == Tag::kConc)) {
      note->push_back({line.tag, line.value});
    }
    if (inHeader) {
      const bool afterAddr = previous == Tag::kAddr, afterComm = previous == Tag::kComm;
      switch (line.tag) {
        case Tag::kSour:
          header_.source = line.value;
          break;
        case Tag::kDate:
          header_.date = line.value;
          break;
        case Tag::kName:
          header_.name = line.value;
          break;
        case Tag::kPhon:
          header_.phone = line.value;
          break;
        case Tag::kAddr:
          header_.address1 = line.value;
          break;
        case Tag::kComm:
          header_.comments1 = line.value;
          break;
        case Tag::kCont:
          if (afterAddr) header_.address2 = line.value;
          if (afterComm) header_.comments2 = line.value;
          break;
        default:
          break;
      }
    }
    previous = line.tag;
  }
  return true;
}

// The first run of free slots for every individual; the last slot is never used.
int Importer::findRoom() const {
  const int needed = individualCount_;
  if (needed == 0) return 1;
  int length = 0;
  for (int r = 1; r <= db_.maxPeople - 1; ++r) {
    length = db_.personFree(r) ? length + 1 : 0;
    if (length == needed) return r - needed + 1;
  }
  return -1;
}

int Importer::refnoOf(const std::string& pointer) const {
  if (pointer.empty()) return -1;
  auto it = map_.find(xrefKey(pointer));
  if (it == map_.end()) {
    // A dialect pointer may name a record known only by its REFN.
    const int n = pointerNumber(pointer);
    if (n > 0) it = map_.find(refnKey(n));
  }
  return it == map_.end() ? -1 : it->second;
}

void Importer::reportStop() {
  showGedcomText(host_, db_.owner(),
                 formatText(std::string(res::kGedcomImportStopped).c_str(), result_.individuals,
                            result_.families));
}

void Importer::noteLine(const Line& line, NotesCollector& notes) {
  if (line.tag == Tag::kNote) {
    const std::string pointer = pointerText(line.value);
    const auto record = pointer.empty() ? noteRecords_.end() : noteRecords_.find(xrefKey(pointer));
    if (record == noteRecords_.end()) {
      notes.note(line.value);
      return;
    }
    for (const NotePiece& piece : record->second) {
      if (piece.tag == Tag::kNote)
        notes.note(piece.value);
      else if (piece.tag == Tag::kCont)
        notes.cont(piece.value);
      else
        notes.conc(piece.value);
    }
  } else if (line.tag == Tag::kCont) {
    notes.cont(line.value);
  } else if (line.tag == Tag::kConc) {
    notes.conc(line.value);
  }
}

void Importer::lineOfIndividual(const Line& line, Individual& p) {
  const bool event = line.level == 2;
  switch (line.tag) {
    case Tag::kName:
      // The first name is the person's own; later ones are other names.
      if (line.level == 1 && !p.named) parseName(line.value, p);
      break;
    case Tag::kSex:
      // Anything but M or F (U, empty, other words) is "not recorded".
      p.sex = 0;
      if (!line.value.empty() && (line.value[0] == 'M' || line.value[0] == 'm')) p.sex = 'M';
      if (!line.value.empty() && (line.value[0] == 'F' || line.value[0] == 'f')) p.sex = 'F';
      break;
    case Tag::kDate:
      if (!event) break;
      if (context_ == Tag::kBirt) setDate(line.value, p.birth);
      if (context_ == Tag::kDeat) setDate(line.value, p.death);
      if (context_ == Tag::kChr) setDate(line.value, p.christening);
      if (context_ == Tag::kBapt && !p.christening.dated) setDate(line.value, p.christening);
      break;
    case Tag::kPlac:
      if (!event) break;
      if (context_ == Tag::kBirt) p.birth.place = placeText(line.value);
      if (context_ == Tag::kDeat) p.death.place = placeText(line.value);
      if (context_ == Tag::kChr) p.christening.place = placeText(line.value);
      // Like its date, a baptism's place serves when no christening place was read.
      if (context_ == Tag::kBapt && p.christening.place.empty()) {
        p.christening.place = placeText(line.value);
      }
      break;
    case Tag::kNote:
    case Tag::kCont:
    case Tag::kConc:
      if (context_ == Tag::kNote) noteLine(line, p.notes);
      break;
    case Tag::kRefn:
      // A REFN without a usable number is ignored.
      if (line.level == 1 && p.key.empty() && refnNumber(line.value) > 0) {
        p.key = refnKey(refnNumber(line.value));
      }
      break;
    default:
      break;
  }
}

void Importer::lineOfFamily(const Line& line, Family& f) {
  switch (line.tag) {
    case Tag::kHusb:
      if (line.level == 1) f.husband = pointerText(line.value);
      break;
    case Tag::kWife:
      if (line.level == 1) f.wife = pointerText(line.value);
      break;
    case Tag::kRefn:
      // Under HUSB or WIFE a REFN may point to the spouse.
      if (line.level > 1 && context_ == Tag::kHusb && f.husband.empty()) {
        f.husband = pointerText(line.value);
      }
      if (line.level > 1 && context_ == Tag::kWife && f.wife.empty()) {
        f.wife = pointerText(line.value);
      }
      break;
    case Tag::kChil: {
      std::string_view rest = line.value;
      while (!f.childrenClosed && static_cast<int>(f.children.size()) < kGedcomFamilyChildren) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.empty()) break;
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string pointer = pointerText(rest.substr(0, end));
        rest.remove_prefix(end);
        if (pointer.empty())
          f.childrenClosed = true;
        else
          f.children.push_back(pointer);
      }
      break;
    }
    case Tag::kDate:
      if (line.level == 2 && context_ == Tag::kMarr) setDate(line.value, f.marriage);
      break;
    case Tag::kPlac:
      if (line.level == 2 && context_ == Tag::kMarr) f.marriage.place = placeText(line.value);
      break;
    case Tag::kNote:
    case Tag::kCont:
    case Tag::kConc:
      if (context_ == Tag::kNote) noteLine(line, f.collecting);
      break;
    default:
      break;
  }
}

// createEvent, except that once the event slots have run out the rest are
// counted and reported once at the end instead of one message each.
int Importer::createEvent(char type, int principal) {
  if (eventSlotsFull_) {
    ++eventsLost_;
    return -1;
  }
  const int r = db_.createEvent(type, principal);
  if (r < 0 && !db_.handleLost()) {
    bool anyFree = db_.highestEvent < db_.maxEvents;
    for (int e = 1; !anyFree && e <= db_.maxEvents; ++e) anyFree = db_.eventFree(e);
    eventSlotsFull_ = !anyFree;
  }
  return r;
}

bool Importer::storeEvent(char type, int person, const EventData& e) {
  const bool dated = e.dated && e.date.year > 0;
  if (!dated && e.place.empty()) return true;
  const int r = createEvent(type, person);
  if (r < 0) return !db_.handleLost();
  EventRecord& ev = db_.EventBuffer;
  if (dated) {
    ev.day = static_cast<std::int8_t>(e.date.day);
    ev.month = static_cast<std::int8_t>(e.date.month);
    ev.year = static_cast<std::int16_t>(e.date.year);
  }
  setField(ev.place, e.place);
  return db_.writeEvent(r, false) != 0;
}

bool Importer::storeIndividual(Individual& p) {
  if (p.ordinal >= individualCount_) return true;
  const int refno = run_ + p.ordinal;
  if (!p.key.empty()) map_[p.key] = refno;
  // A record without a NAME line is mapped but not stored.
  if (!p.named) return true;
  if (db_.readPerson(refno) == 0) return !db_.handleLost();
  if (db_.PersonBuffer.surname[0] != 0) return true;
  PersonRecord& rec = db_.PersonBuffer;
  std::memset(&rec, 0, sizeof rec);
  rec.refno = static_cast<Refno>(refno);
  rec.sex = p.sex;
  setField(rec.surname, p.surname);
  setField(rec.forenames, p.forenames);
  rec.notes = -1;
  const auto year = [](const EventData& e) { return e.dated && e.date.year > 0 ? e.date.year : 0; };
  rec.birthYear = static_cast<std::int16_t>(year(p.birth));
  rec.deathYear = static_cast<std::int16_t>(year(p.death));
  const std::string notes = rewrapNotes(p.notes.take());
  std::snprintf(db_.NotesText.data(), db_.NotesText.size(), "%s", notes.c_str());
  ++db_.usedPeople;
  if (db_.writePerson(refno, true) == 0) return false;
  stored_[static_cast<std::size_t>(refno)] = 1;
  ++result_.individuals;
  return storeEvent(kEventBirth, refno, p.birth) &&
         storeEvent(kEventBaptism, refno, p.christening) && storeEvent(kEventDeath, refno, p.death);
}

// The import pass: individuals are stored as their records end; families
// wait for the end, when every individual they name is known.
bool Importer::importPass(PositionedFile& file) {
  LineReader reader(file);
  enum class Record { kOther, kIndividual, kFamily } record = Record::kOther;
  Individual person;
  Family family;
  int ordinal = 0;
  const auto endRecord = [&]() {
    if (record == Record::kIndividual) return storeIndividual(person);
    if (record == Record::kFamily) {
      if (static_cast<int>(families_.size()) < kGedcomMaxFamilies) {
        family.notes = family.collecting.take();
        families_.push_back(std::move(family));
      } else if (!familyLimitShown_) {
        familyLimitShown_ = true;
        showGedcomText(host_, db_.owner(), std::string(res::kGedcomImportFamilyLimit));
      }
    }
    return true;
  };
  Line line;
  while (reader.next(line)) {
    if (line.level == 0) {
      // Any level-0 line, known or not, ends the record before it.
      if (!endRecord()) return false;
      record = Record::kOther;
      context_ = Tag::kUnknown;
      if (!line.wellFormed) continue;
      if (line.tag == Tag::kTrlr) return true;
      if (line.tag == Tag::kIndi) {
        record = Record::kIndividual;
        person = Individual{};
        person.ordinal = ordinal++;
        if (!line.xref.empty()) person.key = xrefKey(line.xref);
      } else if (line.tag == Tag::kFam) {
        record = Record::kFamily;
        family = Family{};
      }
      continue;
    }
    if (line.level == 1) context_ = line.wellFormed ? line.tag : Tag::kUnknown;
    if (!line.wellFormed || record == Record::kOther) continue;
    if (record == Record::kIndividual)
      lineOfIndividual(line, person);
    else
      lineOfFamily(line, family);
  }
  return endRecord();
}

bool Importer::storeFamilies() {
  for (Family& f : families_) {
    int husband = refnoOf(f.husband);
    int wife = refnoOf(f.wife);
    if (!counts(husband)) husband = -1;
    if (!counts(wife)) wife = -1;
    if (husband < 0 && wife < 0) continue;
    const int first = husband > 0 ? husband : wife;
    const int other = husband > 0 ? wife : -1;
    const int r = createEvent(kEventMarriage, first);
    if (db_.handleLost()) return false;
    if (r > 0) {
      EventRecord& e = db_.EventBuffer;
      const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
      e.persons[1] = static_cast<Refno>(other);
      if (f.marriage.dated) {
        e.day = static_cast<std::int8_t>(f.marriage.date.day);
        e.month = static_cast<std::int8_t>(f.marriage.date.month);
        e.year = static_cast<std::int16_t>(f.marriage.date.year);
      }
      setField(e.place, f.marriage.place);
      const std::string notes = rewrapNotes(f.notes);
      std::snprintf(db_.NotesText.data(), db_.NotesText.size(), "%s", notes.c_str());
      if (db_.writeEvent(r, true) == 0) return false;
      const EventRecord edited = db_.EventBuffer;
      db_.relinkEvent(r, edited, old);
    }
    kept_.push_back({husband, wife, std::move(f.children)});
    ++result_.families;
  }
  return true;
}

bool Importer::linkChildren() {
  for (const KeptFamily& f : kept_) {
    for (const std::string& pointer : f.children) {
      const int child = refnoOf(pointer);
      if (!counts(child)) continue;
      int birth = birthEventOf(db_, child);
      if (birth < 0) birth = createEvent(kEventBirth, child);
      if (db_.handleLost()) return false;
      if (birth < 0) continue;
      EventRecord& e = db_.EventBuffer;
      const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
      if (f.husband > 0) {
        e.persons[1] = static_cast<Refno>(f.husband);
        if (f.wife > 0) e.persons[2] = static_cast<Refno>(f.wife);
      } else {
        e.persons[1] = static_cast<Refno>(f.wife);
      }
      if (db_.writeEvent(birth, false) == 0) return false;
      const EventRecord edited = db_.EventBuffer;
      db_.relinkEvent(birth, edited, old);
    }
  }
  return true;
}

GedcomImportResult Importer::run() {
  if (db_.usedPeople > 0 || db_.usedEvents > 0) {
    MessageRequest ask;
    ask.id = MSG_FILE_NOT_EMPTY;
    ask.text = std::string(res::stringText(MSG_FILE_NOT_EMPTY));
    ask.caption = "WARNING";
    ask.icon = MessageIcon::kWarning;
    ask.buttons = MessageButtons::kOkCancel;
    ask.defaultButton = kIdCancel;
    if (host_.messageBox(db_.owner(), ask) != kIdOk) return result_;
  }
  try {
    stored_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, 0);
  } catch (const std::bad_alloc&) {
    showMessage(host_, db_.owner(), MSG_NO_MEMORY);
    return result_;
  }
  {
    auto file = files_.openForReading(request_.path);
    if (file == nullptr) {
      showMessage(host_, db_.owner(), MSG_CANNOT_OPEN);
      return result_;
    }
    if (!scan(*file)) return result_;
    // A file that could not be read to its end is not taken as ended there.
    if (file->failed()) return showMessage(host_, db_.owner(), MSG_READ_ERROR), result_;
  }
  if (request_.confirmHeader && !request_.confirmHeader(header_)) return result_;
  run_ = findRoom();
  if (run_ < 0) {
    showMessage(host_, db_.owner(), MSG_NO_ROOM);
    return result_;
  }
  auto file = reopen();
  if (file == nullptr) return result_;
  WaitCursor wait(host_);
  // Each step fails only when the data file could not be written, which
  // has closed it, or the GEDCOM file could not be read: nothing more can
  // be stored. What was stored goes to the disk in few writes either way.
  db_.gatherWrites();
  bool stored = importPass(*file);
  if (stored && file->failed()) {
    showMessage(host_, db_.owner(), MSG_READ_ERROR);
    stored = false;
  }
  stored = stored && storeFamilies() && linkChildren();
  if (!db_.commitWrites() || !stored) {
    reportStop();
    return result_;
  }
  if (eventsLost_ > 0) {
    showGedcomText(host_, db_.owner(),
                   formatText(std::string(res::kGedcomImportEventsLost).c_str(), eventsLost_));
  }
  result_.finished = true;
  return result_;
}

}  // namespace

bool parseGedcomDate(std::string_view value, Date& out) {
  std::string_view s = value;
  const auto skipSpaces = [&]() {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  };
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto skipLetters = [&]() {
    while (!s.empty() && letter(s.front())) s.remove_prefix(1);
  };
  const auto number = [&]() {
    int n = 0;
    while (!s.empty() && digit(s.front())) {
      if (n < 100000) n = n * 10 + (s.front() - '0');
      s.remove_prefix(1);
    }
    return n;
  };
  const auto monthWord = [&]() {
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ' && n < 15) ++n;
    const int month = monthFromName(upperAscii(s.substr(0, n)));
    s.remove_prefix(n);
    while (!s.empty() && s.front() != ' ') s.remove_prefix(1);
    return month;
  };
  const auto year = [&]() {
    skipSpaces();
    return number();
  };

  skipSpaces();
  if (!s.empty() && (s.front() == '<' || s.front() == '>')) s.remove_prefix(1);
  const auto startsWith = [&](char a, char b) {
    return s.size() >= 2 && upperAscii(s[0]) == a && upperAscii(s[1]) == b;
  };
  if (startsWith('A', 'B') || startsWith('A', 'F') || startsWith('B', 'E')) {
    skipLetters();
    skipSpaces();
  } else if (s.size() >= 2 && ((s[0] == 'P' && s[1] == 'R') || (s[0] == 'p' && s[1] == 'r'))) {
    skipLetters();
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    skipSpaces();
  }
  Date d;
  std::size_t digits = 0;
  while (digits < s.size() && digit(s[digits])) ++digits;
  const auto twoDigits = [&](std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); };
  if (digits == 8 || digits == 6) {
    d.year = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + twoDigits(2);
    d.month = twoDigits(4);
    if (digits == 8) d.day = twoDigits(6);
  } else if (digits > 0) {
    const int n = number();
    skipSpaces();
    if (s.empty() || s.front() == '/') {
      d.year = n;
    } else {
      d.day = n;
      d.month = monthWord();
      d.year = year();
    }
  } else if (!s.empty() && s.front() == '?') {
    while (!s.empty() && (s.front() == '?' || s.front() == ' ')) s.remove_prefix(1);
    if (!s.empty() && s.front() == '_') {
      while (!s.empty() && s.front() == '_') s.remove_prefix(1);
    } else {
      d.month = monthWord();
    }
    d.year = year();
  } else {
    d.month = monthWord();
    d.year = year();
  }
  if (!validDate(d.day, d.month, d.year)) return false;
  out = d;
  return true;
}

std::string rewrapNotes(std::string_view collected) {
  // Breaks that end short lines stay; longer lines flow into the next.
  std::string flowing;
  while (true) {
    const std::size_t end = collected.find("\r\n");
    const std::string_view line = collected.substr(0, end);
    flowing += line;
    if (end == std::string_view::npos) break;
    flowing += line.size() < kKeepBreakBelow ? '\n' : ' ';
    collected.remove_prefix(end + 2);
  }
  std::vector<std::string> lines;
  std::string current;
  bool dropSpaces = false;
  const auto emit = [&]() {
    // A break that became a space may leave one at the end of a line.
    while (!current.empty() && current.back() == ' ') current.pop_back();
    lines.push_back(std::move(current));
    current.clear();
  };
  for (std::size_t i = 0; i < flowing.size() && lines.size() < kMaxNoteLines; ++i) {
    const char c = flowing[i];
    if (c == '\n') {
      emit();
      dropSpaces = false;
      continue;
    }
    if (dropSpaces && c == ' ') continue;
    dropSpaces = false;
    if (current.size() == kWrapColumns) {
      if (c == ' ') {
        // The line is full exactly at a word's end.
        emit();
        dropSpaces = true;
        continue;
      }
      std::size_t at = current.size();
      while (at > 0 && !breakChar(current[at - 1])) --at;
      if (at == 0) {
        emit();
      } else {
        std::string rest = current.substr(at);
        const bool space = current[at - 1] == ' ';
        current.resize(space ? at - 1 : at);
        while (space && !current.empty() && current.back() == ' ') current.pop_back();
        emit();
        std::size_t lead = 0;
        while (space && lead < rest.size() && rest[lead] == ' ') ++lead;
        current = rest.substr(lead);
      }
      if (lines.size() == kMaxNoteLines) break;
    }
    current += c;
  }
  if (lines.size() < kMaxNoteLines && (!current.empty() || !lines.empty())) emit();
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

GedcomImportResult importGedcom(Database& db, const GedcomImportRequest& request,
                                FileSystem& files) {
  return Importer(db, request, files).run();
}

}  // namespace tav
