#include "interchange/gedcom_import.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <utility>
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
constexpr std::size_t kSurnameChars = 31;
constexpr std::size_t kForenameChars = 63;
constexpr std::size_t kPlaceChars = 79;
// Notes are gathered beyond what the data file holds, so that the rewrap
// can fill them tighter and tell when one does not fit.
constexpr std::size_t kNotesChars = 3 * kNotesTextSize;
constexpr std::size_t kNotesAppendLimit = kNotesChars - 4;
constexpr std::size_t kSourceChars = 79;
constexpr std::size_t kWrapColumns = 46;
// Notes that would not fit in 46 columns are filled as far as a notes line goes.
constexpr std::size_t kFillColumns = 62;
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
  kTitl,
  kTrlr,
};

// A tag of at most five characters as one number, so that finding it
// takes integer comparisons instead of string ones.
constexpr std::uint64_t packedTag(std::string_view text) {
  std::uint64_t packed = text.size();
  for (char c : text) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed;
}

Tag tagOf(std::string_view text) {
  struct Known {
    std::uint64_t packed;
    Tag tag;
    constexpr Known(std::string_view name, Tag t) : packed(packedTag(name)), tag(t) {}
  };
  static constexpr Known kTags[] = {
      {"HEAD", Tag::kHead}, {"SOUR", Tag::kSour}, {"DEST", Tag::kDest}, {"DATE", Tag::kDate},
      {"NAME", Tag::kName}, {"CHAR", Tag::kChar}, {"SUBM", Tag::kSubm}, {"ADDR", Tag::kAddr},
      {"PHON", Tag::kPhon}, {"COMM", Tag::kComm}, {"CONT", Tag::kCont}, {"CONC", Tag::kConc},
      {"INDI", Tag::kIndi}, {"SEX", Tag::kSex},   {"BIRT", Tag::kBirt}, {"DEAT", Tag::kDeat},
      {"NOTE", Tag::kNote}, {"FAMS", Tag::kFams}, {"FAMC", Tag::kFamc}, {"FAM", Tag::kFam},
      {"FAMI", Tag::kFam},  {"HUSB", Tag::kHusb}, {"WIFE", Tag::kWife}, {"CHIL", Tag::kChil},
      {"MARR", Tag::kMarr}, {"REFN", Tag::kRefn}, {"RFN", Tag::kRefn},  {"PLAC", Tag::kPlac},
      {"CHR", Tag::kChr},   {"BAPT", Tag::kBapt}, {"BAPM", Tag::kBapt}, {"TITL", Tag::kTitl},
      {"TRLR", Tag::kTrlr},
  };
  if (text.size() > 5) return Tag::kUnknown;
  const std::uint64_t packed = packedTag(text);
  for (const Known& known : kTags) {
    if (known.packed == packed) return known.tag;
  }
  return Tag::kUnknown;
}

struct Line {
  bool wellFormed = false;
  bool cut = false;  // longer than a line may be: only its start is kept
  int level = -1;    // -1: the line has no level at all
  std::string_view xref;
  Tag tag = Tag::kUnknown;
  std::string_view value;
};

std::string_view trimEnd(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The lines of a decoded GEDCOM text. CR LF, LF and CR all end a line; a
// last line without an end is a line all the same. The lines point into
// the text, which outlives them.
class LineReader {
 public:
  explicit LineReader(std::string_view text)
      : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}

  // The next line; false at the end of the text.
  bool next(Line& line) {
    if (pos_ >= text_.size()) return false;
    // Each end is searched for again only once it has been passed, so that
    // a text without one of them is not scanned to its end on every line.
    if (cr_ < pos_) cr_ = find('\r', pos_);
    if (lf_ < pos_) lf_ = find('\n', pos_);
    const std::size_t end = std::min(cr_, lf_);
    const std::string_view raw = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
      ++pos_;
    parse(raw, line);
    return true;
  }

 private:
  std::size_t find(char c, std::size_t from) const {
    const void* at = std::memchr(text_.data() + from, c, text_.size() - from);
    return at == nullptr ? text_.size()
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text_.data());
  }

  static void parse(std::string_view s, Line& line) {
    line = Line{};
    if (s.size() > kMaxLineChars) {
      s = s.substr(0, kMaxLineChars);
      line.cut = true;
    }
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size() || s[i] < '0' || s[i] > '9') return;
    line.level = s[i] - '0';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && s[i] == '@') {
      const std::size_t close = s.find('@', i + 1);
      if (close == std::string_view::npos) return;
      line.xref = s.substr(i + 1, close - i - 1);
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
    line.value = s.substr(i);
    line.wellFormed = true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t cr_, lf_;  // the next line ends at or after pos_
};

// The character set the header's CHAR line names; none when it has none.
std::optional<GedcomCharset> declaredCharset(std::string_view text) {
  LineReader reader(text);
  Line line;
  if (!reader.next(line) || !line.wellFormed || line.tag != Tag::kHead) return std::nullopt;
  while (reader.next(line) && line.level != 0) {
    if (line.wellFormed && line.level == 1 && line.tag == Tag::kChar)
      return gedcomCharsetNamed(line.value);
  }
  return std::nullopt;
}

// The file's bytes as code page 1252 text. A byte-order mark decides the
// encoding (UTF-8 or UTF-16), else the header's CHAR line; a file without
// one whose text is valid UTF-8 is read as UTF-8.
std::string decodeGedcom(std::string& bytes) {
  const auto starts = [&](std::string_view mark) { return bytes.starts_with(mark); };
  GedcomCharset charset = GedcomCharset::kBytes;
  if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
    const bool littleEndian = bytes[0] == '\xFF';
    std::string utf8 = utf16ToUtf8(std::string_view(bytes).substr(2), littleEndian);
    bytes.swap(utf8);
    charset = GedcomCharset::kUtf8;
  } else if (starts("\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
    charset = GedcomCharset::kUtf8;
  } else if (const auto declared = declaredCharset(bytes)) {
    charset = *declared;
  } else if (validUtf8(bytes)) {
    charset = GedcomCharset::kUtf8;
  }
  if (charset == GedcomCharset::kBytes) return std::move(bytes);
  return gedcomToCp1252(bytes, charset);
}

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
std::string xrefKey(std::string_view text) {
  return keyOf('@', text);
}
std::string refnKey(int number) {
  return keyOf('#', std::to_string(number));
}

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
  std::string source;
  NotesCollector notes;
  bool any() const {
    return (dated && date.year > 0) || !place.empty() || !source.empty() || !notes.empty();
  }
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
  bool childrenClosed = false;  // an invalid CHIL pointer ends the list
  NotesCollector collecting;    // the family's own notes, before the marriage's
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
  bool load();
  bool scan();
  int findRoom() const;
  bool importPass();
  void lineOfIndividual(const Line& line, Individual& p);
  void lineOfFamily(const Line& line, Family& f);
  void lineOfEvent(const Line& line, EventData& e);
  void noteLine(const Line& line, NotesCollector& notes);
  std::string storedNotes(std::string collected);
  bool storeIndividual(Individual& p);
  bool storeFamilies();
  bool linkChildren();
  int createEvent(char type, int principal);
  bool storeEvent(char type, int person, EventData& e);
  bool roomFor(int person, int event);
  int refnoOf(const std::string& pointer) const;
  bool counts(int refno) const {
    return refno >= 1 && refno <= db_.maxPeople && stored_[static_cast<std::size_t>(refno)] != 0;
  }
  void reportLosses();
  // Says that the import stopped part-way because the data file failed.
  void reportStop();

  Database& db_;
  Host& host_;
  const GedcomImportRequest& request_;
  FileSystem& files_;
  std::string path_;         // the file read: the request's, or the one chosen
  std::string text_;         // the whole file, decoded once
  std::vector<Line> lines_;  // its lines after the first, parsed once
  GedcomHeader header_;
  NoteRecords noteRecords_;
  std::unordered_map<std::string, std::string> sourceTitles_;  // TITL of SOUR records
  int individualCount_ = 0;                                    // INDI records up to TRLR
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
  bool trailerSeen_ = false;
  int eventsLost_ = 0;
  int notesCut_ = 0;
  int linesCut_ = 0;
  int repeatedKeys_ = 0;
  std::string firstRepeatedKey_;
  std::vector<std::pair<int, int>> linksLost_;  // person, links, in the order found
  GedcomImportResult result_;
  Tag context_ = Tag::kUnknown;  // the tag of the latest level-1 line
  Tag inner_ = Tag::kUnknown;    // the tag of the latest level-2 line
};

// Reads the whole file once and decodes it; both passes read the text.
bool Importer::load() {
  auto file = files_.openForReading(path_);
  if (file == nullptr) {
    showMessage(host_, db_.owner(), MSG_CANNOT_OPEN);
    return false;
  }
  std::string bytes;
  const std::int64_t size = file->seekEnd();
  if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
  file->seek(0);
  char block[64 * 1024];
  for (std::size_t n; (n = file->read(block, sizeof block)) > 0;) bytes.append(block, n);
  // A file that could not be read to its end is not taken as ended there.
  if (file->failed()) {
    showMessage(host_, db_.owner(), MSG_READ_ERROR);
    return false;
  }
  text_ = decodeGedcom(bytes);
  return true;
}

// The first pass: the header, the counts, the NOTE records and the titles
// of the SOUR records.
bool Importer::scan() {
  LineReader reader(text_);
  Line line;
  if (!reader.next(line) || !line.wellFormed || line.tag != Tag::kHead) {
    showMessage(host_, db_.owner(), MSG_NOT_GEDCOM);
    return false;
  }
  bool inHeader = true;
  bool trailerSeen = false;
  Tag previous = Tag::kHead;
  std::vector<NotePiece>* note = nullptr;
  std::string source;  // the key of the SOUR record being read, "" none
  lines_.reserve(text_.size() / 16);
  while (reader.next(line)) {
    lines_.push_back(line);
    if (!line.wellFormed) {
      if (line.level == 0) note = nullptr, source.clear();
      previous = Tag::kUnknown;
      continue;
    }
    if (line.level == 0) {
      note = nullptr;
      source.clear();
      if (line.tag == Tag::kIndi || line.tag == Tag::kFam) inHeader = false;
      if (line.tag == Tag::kIndi) {
        ++header_.individuals;
        if (!trailerSeen) ++individualCount_;
      }
      if (line.tag == Tag::kTrlr) trailerSeen = true;
      if (line.tag == Tag::kNote && !line.xref.empty() && !trailerSeen) {
        note = &noteRecords_[xrefKey(line.xref)];
        note->clear();
        note->push_back({Tag::kNote, std::string(line.value)});
      }
      if (line.tag == Tag::kSour && !line.xref.empty() && !trailerSeen) source = xrefKey(line.xref);
    } else if (note != nullptr && (line.tag == Tag::kCont || line.tag == Tag::kConc)) {
      note->push_back({line.tag, std::string(line.value)});
    } else if (!source.empty() && line.level == 1 && line.tag == Tag::kTitl) {
      sourceTitles_.try_emplace(source, trimEnd(line.value.substr(0, kSourceChars)));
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

// What came through only in part, each said once at the end.
void Importer::reportLosses() {
  const WindowHandle owner = db_.owner();
  if (eventsLost_ > 0) {
    showGedcomText(host_, owner,
                   formatText(std::string(res::kGedcomImportEventsLost).c_str(), eventsLost_));
  }
  for (const auto& [person, links] : linksLost_) {
    showMessageFormatted(host_, owner, MSG_GEDCOM_LINKS_LOST, links, person);
  }
  if (notesCut_ > 0) showMessageFormatted(host_, owner, MSG_GEDCOM_NOTES_CUT, notesCut_);
  if (linesCut_ > 0) showMessageFormatted(host_, owner, MSG_GEDCOM_LINES_CUT, linesCut_);
  if (repeatedKeys_ > 0) {
    showMessageFormatted(host_, owner, MSG_GEDCOM_XREF_REPEATED, repeatedKeys_,
                         firstRepeatedKey_.c_str());
  }
  if (!trailerSeen_) showMessage(host_, owner, MSG_GEDCOM_NO_TRAILER);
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

// The lines under a BIRT, CHR, BAPT, DEAT or MARR line: its date, place,
// notes and source.
void Importer::lineOfEvent(const Line& line, EventData& e) {
  if (line.level == 2) {
    switch (line.tag) {
      case Tag::kDate:
        setDate(line.value, e);
        break;
      case Tag::kPlac:
        e.place = placeText(line.value);
        break;
      case Tag::kNote:
        noteLine(line, e.notes);
        break;
      case Tag::kSour:
        // The first source serves; a pointer gives its record's title.
        if (e.source.empty()) {
          const std::string pointer = pointerText(line.value);
          if (pointer.empty()) {
            e.source = trimEnd(line.value.substr(0, kSourceChars));
          } else if (const auto title = sourceTitles_.find(xrefKey(pointer));
                     title != sourceTitles_.end()) {
            e.source = title->second;
          }
        }
        break;
      default:
        break;
    }
  } else if (line.level > 2 && inner_ == Tag::kNote &&
             (line.tag == Tag::kCont || line.tag == Tag::kConc)) {
    noteLine(line, e.notes);
  }
}

void Importer::lineOfIndividual(const Line& line, Individual& p) {
  switch (context_) {
    case Tag::kBirt:
      return lineOfEvent(line, p.birth);
    case Tag::kDeat:
      return lineOfEvent(line, p.death);
    case Tag::kChr:
      return lineOfEvent(line, p.christening);
    case Tag::kBapt: {
      // A baptism's date and place serve when no christening gave them.
      EventData& c = p.christening;
      const bool dated = c.dated;
      const Date date = c.date;
      const std::string place = c.place;
      lineOfEvent(line, c);
      if (dated) c.date = date;
      if (!place.empty()) c.place = place;
      return;
    }
    default:
      break;
  }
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
  if (context_ == Tag::kMarr) return lineOfEvent(line, f.marriage);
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

// Whether the person's row holds the event or has room for it; a link
// that does not fit is counted, never made by pushing another event out.
bool Importer::roomFor(int person, int event) {
  const PersonEventRow& row = db_.eventsOf(person);
  if (std::any_of(row.begin(), row.end(), [&](Refno e) { return e <= 0 || e == event; }))
    return true;
  const auto lost = std::find_if(linksLost_.begin(), linksLost_.end(),
                                 [&](const auto& entry) { return entry.first == person; });
  if (lost == linksLost_.end())
    linksLost_.emplace_back(person, 1);
  else
    ++lost->second;
  return false;
}

// The collected notes as the data file stores them, counting a note cut.
std::string Importer::storedNotes(std::string collected) {
  bool cut = false;
  std::string notes = rewrapNotes(collected, &cut);
  if (cut) ++notesCut_;
  return notes;
}

bool Importer::storeEvent(char type, int person, EventData& e) {
  if (!e.any()) return true;
  const bool dated = e.dated && e.date.year > 0;
  const int r = createEvent(type, person);
  if (r < 0) return !db_.handleLost();
  EventRecord& ev = db_.EventBuffer;
  if (dated) {
    ev.day = static_cast<std::int8_t>(e.date.day);
    ev.month = static_cast<std::int8_t>(e.date.month);
    ev.year = static_cast<std::int16_t>(e.date.year);
  }
  setField(ev.place, e.place);
  setField(ev.source, e.source);
  const bool notes = !e.notes.empty();
  if (notes) {
    const std::string text = storedNotes(e.notes.take());
    std::snprintf(db_.NotesText.data(), db_.NotesText.size(), "%s", text.c_str());
  }
  return db_.writeEvent(r, notes) != 0;
}

bool Importer::storeIndividual(Individual& p) {
  if (p.ordinal >= individualCount_) return true;
  const int refno = run_ + p.ordinal;
  // The first record of a cross-reference keeps it; links to a later one
  // would take over the first one's family.
  if (!p.key.empty() && !map_.try_emplace(p.key, refno).second) {
    if (repeatedKeys_++ == 0) {
      firstRepeatedKey_ = p.key[0] == '@' ? "@" + p.key.substr(1) + "@" : "REFN " + p.key.substr(1);
    }
  }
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
  const std::string notes = storedNotes(p.notes.take());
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
bool Importer::importPass() {
  enum class Record { kOther, kIndividual, kFamily } record = Record::kOther;
  Individual person;
  Family family;
  int ordinal = 0;
  const auto endRecord = [&]() {
    if (record == Record::kIndividual) return storeIndividual(person);
    if (record == Record::kFamily) {
      if (static_cast<int>(families_.size()) < kGedcomMaxFamilies) {
        families_.push_back(std::move(family));
      } else if (!familyLimitShown_) {
        familyLimitShown_ = true;
        showGedcomText(host_, db_.owner(), std::string(res::kGedcomImportFamilyLimit));
      }
    }
    return true;
  };
  for (const Line& line : lines_) {
    if (line.cut) ++linesCut_;
    if (line.level == 0) {
      // Any level-0 line, known or not, ends the record before it.
      if (!endRecord()) return false;
      record = Record::kOther;
      context_ = inner_ = Tag::kUnknown;
      if (!line.wellFormed) continue;
      if (line.tag == Tag::kTrlr) {
        trailerSeen_ = true;
        return true;
      }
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
    if (line.level == 1) {
      context_ = line.wellFormed ? line.tag : Tag::kUnknown;
      inner_ = Tag::kUnknown;
    }
    if (line.level == 2) inner_ = line.wellFormed ? line.tag : Tag::kUnknown;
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
    int first = husband > 0 ? husband : wife;
    int other = husband > 0 ? wife : -1;
    // A spouse whose row is full keeps the events it has.
    if (other > 0 && !roomFor(other, 0)) other = -1;
    if (!roomFor(first, 0)) first = std::exchange(other, -1);
    const int r = first > 0 ? createEvent(kEventMarriage, first) : -1;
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
      setField(e.source, f.marriage.source);
      // The family's notes, then those under its MARR line.
      NotesCollector& notes = f.collecting;
      if (!f.marriage.notes.empty()) notes.note(f.marriage.notes.take());
      const std::string text = storedNotes(notes.take());
      std::snprintf(db_.NotesText.data(), db_.NotesText.size(), "%s", text.c_str());
      if (db_.writeEvent(r, true) == 0) return false;
      const EventRecord edited = db_.EventBuffer;
      db_.relinkEvent(r, edited, old);
    }
    kept_.push_back({husband, wife, std::move(f.children)});
    ++result_.families;
  }
  return true;
}

// Every child gets the parents of the last family that lists it: both
// places, an absent parent being none.
bool Importer::linkChildren() {
  for (const KeptFamily& f : kept_) {
    for (const std::string& pointer : f.children) {
      const int child = refnoOf(pointer);
      if (!counts(child)) continue;
      int birth = birthEventOf(db_, child);
      int parent1 = f.husband > 0 ? f.husband : f.wife;
      int parent2 = f.husband > 0 ? f.wife : -1;
      if (parent1 > 0 && !roomFor(parent1, birth)) parent1 = -1;
      if (parent2 > 0 && !roomFor(parent2, birth)) parent2 = -1;
      if (parent1 < 0) std::swap(parent1, parent2);
      if (parent1 < 0) continue;
      if (birth < 0) birth = createEvent(kEventBirth, child);
      if (db_.handleLost()) return false;
      if (birth < 0) continue;
      EventRecord& e = db_.EventBuffer;
      const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
      e.persons[1] = static_cast<Refno>(parent1);
      e.persons[2] = static_cast<Refno>(parent2);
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
  path_ = request_.path;
  if (request_.choosePath) {
    const std::optional<std::string> chosen = request_.choosePath();
    if (!chosen) return result_;
    path_ = *chosen;
  }
  if (!load() || !scan()) return result_;
  if (request_.confirmHeader && !request_.confirmHeader(header_)) return result_;
  run_ = findRoom();
  if (run_ < 0) {
    int free = 0;
    for (int r = 1; r <= db_.maxPeople - 1; ++r) free += db_.personFree(r) ? 1 : 0;
    MessageRequest room;
    room.id = MSG_NO_ROOM;
    room.text = std::string(res::stringText(MSG_NO_ROOM)) + ": " +
                formatText(std::string(res::stringText(MSG_GEDCOM_ROOM_NEEDED)).c_str(),
                           individualCount_, free);
    room.caption = programTitle();
    host_.messageBox(db_.owner(), room);
    return result_;
  }
  WaitCursor wait(host_);
  // Each step fails only when the data file could not be written, which
  // has closed it: nothing more can be stored. What was stored goes to the
  // disk in few writes either way.
  db_.gatherWrites();
  const bool stored = importPass() && storeFamilies() && linkChildren();
  if (!db_.commitWrites() || !stored) {
    reportStop();
    return result_;
  }
  reportLosses();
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
  // Qualifiers and calendar escapes stand before the date itself; of a
  // range the first date serves.
  for (bool more = true; more;) {
    std::size_t n = 0;
    while (n < s.size() && letter(s[n])) ++n;
    const std::string word = upperAscii(s.substr(0, n));
    more = true;
    if (s.starts_with("@#")) {
      const std::size_t close = s.find('@', 2);
      s.remove_prefix(close == std::string_view::npos ? s.size() : close + 1);
    } else if (word == "BET" || word == "FROM") {
      s.remove_prefix(n);
      const std::string_view until = word == "BET" ? " AND " : " TO ";
      const std::string upper = upperAscii(s);
      const std::size_t end = upper.find(until);
      if (end != std::string::npos) s = s.substr(0, end);
    } else if (startsWith('A', 'B') || startsWith('A', 'F') || startsWith('B', 'E') ||
               word == "EST" || word == "CAL" || word == "INT" || word == "TO") {
      s.remove_prefix(n);
    } else if (s.size() >= 2 && ((s[0] == 'P' && s[1] == 'R') || (s[0] == 'p' && s[1] == 'r'))) {
      s.remove_prefix(n);
      if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    } else {
      more = false;
    }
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
  } else if (!s.empty()) {
    // Any other word before the digits is no date: a day must not pass
    // for a year.
    d.month = monthWord();
    if (d.month == 0) return false;
    d.year = year();
  }
  if (!validDate(d.day, d.month, d.year)) return false;
  out = d;
  return true;
}

namespace {

// The rewrap at a given width; `cut` tells whether text was left over.
std::string wrapNotes(std::string_view collected, std::size_t columns, bool& cut) {
  // Breaks that end short lines stay; longer lines flow into the next.
  std::string flowing;
  flowing.reserve(collected.size());
  while (true) {
    const std::size_t end = collected.find("\r\n");
    const std::string_view line = collected.substr(0, end);
    flowing += line;
    if (end == std::string_view::npos) break;
    flowing += line.size() < kKeepBreakBelow ? '\n' : ' ';
    collected.remove_prefix(end + 2);
  }
  // The line being filled, at most `columns` characters.
  std::array<char, kFillColumns> current;
  std::size_t length = 0;
  std::size_t lines = 0;
  std::string out;
  out.reserve(flowing.size() + 2 * kMaxNoteLines);
  bool dropSpaces = false;
  const auto emit = [&]() {
    // A break that became a space may leave one at the end of a line.
    while (length > 0 && current[length - 1] == ' ') --length;
    if (lines++ > 0) out += "\r\n";
    out.append(current.data(), length);
    length = 0;
  };
  std::size_t i = 0;
  for (; i < flowing.size() && lines < kMaxNoteLines; ++i) {
    const char c = flowing[i];
    if (c == '\n') {
      emit();
      dropSpaces = false;
      continue;
    }
    if (dropSpaces && c == ' ') continue;
    dropSpaces = false;
    if (length == columns) {
      if (c == ' ') {
        // The line is full exactly at a word's end.
        emit();
        dropSpaces = true;
        continue;
      }
      std::size_t at = length;
      while (at > 0 && !breakChar(current[at - 1])) --at;
      if (at == 0) {
        emit();
      } else {
        const std::size_t full = length;
        const bool space = current[at - 1] == ' ';
        std::size_t lead = at;
        while (space && lead < full && current[lead] == ' ') ++lead;
        length = space ? at - 1 : at;
        emit();
        // What follows the break starts the next line.
        std::copy(current.begin() + static_cast<std::ptrdiff_t>(lead),
                  current.begin() + static_cast<std::ptrdiff_t>(full), current.begin());
        length = full - lead;
      }
      if (lines == kMaxNoteLines) break;
    }
    current[length++] = c;
  }
  cut = false;
  if (lines == kMaxNoteLines) {
    cut = length > 0 || flowing.find_first_not_of(" \n", i) != std::string::npos;
  } else if (length > 0 || lines > 0) {
    emit();
  }
  return out;
}

// Whether the collected notes already fit: at most 40 lines, none longer
// than `columns`. Such notes keep their lines, so that a file our export
// wrote gives back the very notes it was written from.
bool fits(std::string_view collected, std::size_t columns) {
  std::size_t lines = 0;
  while (++lines <= kMaxNoteLines) {
    const std::size_t end = collected.find("\r\n");
    if (std::min(end, collected.size()) > columns) return false;
    if (end == std::string_view::npos) return true;
    collected.remove_prefix(end + 2);
  }
  return false;
}

}  // namespace

std::string rewrapNotes(std::string_view collected, bool* cut) {
  bool left = false;
  if (cut != nullptr) *cut = false;
  if (fits(collected, kWrapColumns)) return std::string(collected);
  std::string notes = wrapNotes(collected, kWrapColumns, left);
  if (left && fits(collected, kFillColumns)) return std::string(collected);
  if (left) notes = wrapNotes(collected, kFillColumns, left);
  if (cut != nullptr) *cut = left;
  return notes;
}

GedcomImportResult importGedcom(Database& db, const GedcomImportRequest& request,
                                FileSystem& files) {
  return Importer(db, request, files).run();
}

}  // namespace tav
