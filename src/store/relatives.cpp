/*
 * Builds lists of a person's relatives by breadth-first search and puts such lists in order. The
 * three collect functions each make a RelativeSearch and call its run once; run takes people from
 * the output list itself, and expand appends those it finds through marriages and births. Records
 * come through the database's single PersonBuffer and EventBuffer, so each read replaces the last
 * one. The sort functions rearrange a finished list in place, and all three return 1.
 */
#include "store/relatives.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

enum class Search { kAncestors, kDescendants, kRelations };

// Breadth-first search over the people of the file. A person added only as a
// spouse is listed but not searched from, unless the search later reaches
// them by blood as well (cousins who married): then they are searched too.
class RelativeSearch {
 public:
  // An object serves one run: run clears only out_, not the marks or the queue flags. The vectors
  // have maxPeople + 1 entries so that a refno can index them directly.
  RelativeSearch(Database& db, std::vector<int>& out, MessageId overflowMessage)
      : db_(db),
        out_(out),
        overflowMessage_(overflowMessage),
        state_(static_cast<std::size_t>(db.maxPeople) + 1, kUnseen),
        position_(static_cast<std::size_t>(db.maxPeople) + 1, 0) {}

  int run(int person, Search kind, bool spouses) {
    out_.clear();
    if (db_.readPerson(person) == 0) return 0;
    addBlood(person);
    std::size_t k = 0;
    // The output list doubles as the queue, with k as its read position. It grows while it is
    // walked, so it is indexed and not iterated. People in late_ go first, since k has already
    // passed their place.
    while (!failed_ && (k < out_.size() || !late_.empty())) {
      int r;
      if (!late_.empty()) {
        r = late_.back();
        late_.pop_back();
      } else {
        r = out_[k];
        if (!searchFrom_[k++]) continue;
      }
      // From here next_ is the first place not yet visited, which is what addBlood compares with.
      next_ = k;
      if (db_.readPerson(r) == 0) continue;
      expand(r, kind, spouses);
    }
    if (failed_) {
      out_.clear();
      return 0;
    }
    return static_cast<int>(out_.size());
  }

 private:
  // A mark only moves forward: unseen to spouse or blood, and spouse to blood. That keeps each
  // person in the list once.
  enum : unsigned char { kUnseen, kSpouse, kBlood };

  bool roomFor() {
    if (static_cast<int>(out_.size()) < db_.maxPeople) return true;
    showMessage(db_.host(), db_.owner(), overflowMessage_);
    // Both add functions return at once when failed_ is set, so the message appears once and run
    // then empties the list.
    failed_ = true;
    return false;
  }

  void addBlood(int r) {
    if (!db_.validPerson(r) || failed_) return;
    auto& s = state_[static_cast<std::size_t>(r)];
    if (s == kBlood) return;
    if (s == kSpouse) {
      s = kBlood;
      // Example: 5 is married to 8 and their child is 9, giving the list 5, 8, 9. Place 1 is
      // passed over because 8 is only a spouse. Expanding 9 with next_ = 3 reaches 8 as a parent;
      // 1 is below 3, so 8 goes to late_. At place 3 or later, setting the flag would be enough.
      const std::size_t at = position_[static_cast<std::size_t>(r)];
      if (at >= next_)
        searchFrom_[at] = true;
      else
        late_.push_back(r);
      return;
    }
    if (!roomFor()) return;
    s = kBlood;
    position_[static_cast<std::size_t>(r)] = out_.size();
    out_.push_back(r);
    searchFrom_.push_back(true);
  }

  void addSpouse(int r) {
    if (!db_.validPerson(r) || failed_) return;
    auto& s = state_[static_cast<std::size_t>(r)];
    // Somebody already listed, by blood or as a spouse, keeps the mark they have.
    if (s != kUnseen || !roomFor()) return;
    s = kSpouse;
    position_[static_cast<std::size_t>(r)] = out_.size();
    out_.push_back(r);
    searchFrom_.push_back(false);
  }

  void expand(int r, Search kind, bool spouses) {
    if (spouses || kind == Search::kRelations) {
      EventList marriages;
      marriagesOf(db_, r, marriages);
      for (int m : marriages) {
        if (m < 0 || db_.readEvent(m) == 0) break;
        // A marriage holds its couple in persons[0] and persons[1], in either order; the one who
        // is not r is added.
        const EventRecord& e = db_.EventBuffer;
        addSpouse(e.persons[0] == r ? e.persons[1] : e.persons[0]);
      }
    }
    if (kind != Search::kDescendants && birthEventOf(db_, r) > 0) {
      // The parents are read straight from the birth that birthEventOf has left in EventBuffer. An
      // event read placed before these lines would replace them.
      const int parent1 = db_.EventBuffer.persons[1];
      const int parent2 = db_.EventBuffer.persons[2];
      addBlood(parent1);
      addBlood(parent2);
    }
    if (kind != Search::kAncestors) {
      EventList births;
      childrenOf(db_, r, births);
      for (int b : births) {
        if (b < 0) break;
        if (db_.readEvent(b) != 0) addBlood(db_.EventBuffer.persons[0]);
      }
    }
  }

  Database& db_;
  std::vector<int>& out_;
  MessageId overflowMessage_;
  std::vector<unsigned char> state_;
  std::vector<std::size_t> position_;
  std::vector<bool> searchFrom_;
  std::vector<int> late_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

// The base letters of the accented letters of code page 1252, in upper case,
// for 0xC0 .. 0xFF; "" keeps the byte (the multiplication and division signs).
constexpr const char* kBaseOfC0[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y"};

std::string foldAccents(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Made unsigned first: where char is signed, an accented letter would be negative and miss the
    // table.
    const auto byte = static_cast<unsigned char>(c);
    const char* base = "";
    if (byte >= 0xC0)
      base = kBaseOfC0[byte - 0xC0];
    else if (byte == 0x8A || byte == 0x9A)
      base = "S";
    else if (byte == 0x8C || byte == 0x9C)
      base = "OE";
    else if (byte == 0x8E || byte == 0x9E)
      base = "Z";
    else if (byte == 0x9F)
      base = "Y";
    else if (byte == 0x83)
      base = "F";
    // One byte can become two: 0xC6 is entry 6, "AE". The folded text may thus be longer than the
    // original.
    if (base[0] != 0)
      out += base;
    else
      out += c;
  }
  return out;
}

}  // namespace

int collectAncestors(Database& db, int person, std::vector<int>& out, bool includeSpouses) {
  return RelativeSearch(db, out, MSG_ANCESTORS_FAILED).run(person, Search::kAncestors, includeSpouses);
}

int collectDescendants(Database& db, int person, std::vector<int>& out, bool includeSpouses) {
  return RelativeSearch(db, out, MSG_DESCENDANTS_FAILED).run(person, Search::kDescendants, includeSpouses);
}

int collectRelations(Database& db, int person, std::vector<int>& out) {
  return RelativeSearch(db, out, MSG_RELATIONS_FAILED).run(person, Search::kRelations, true);
}

int sortByName(Database& db, std::vector<int>& refnos) {
  struct Keyed {
    bool unnamed;        // no surname: after everybody named
    std::string folded;  // accents off, so that a letter sorts with its base
    std::string key;     // as shown, upper case: breaks ties between accents
    int refno;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(refnos.size());
  for (int r : refnos) {
    std::string key;
    if (db.readPerson(r) != 0) key = upperAscii(nameForWidth(db.PersonBuffer, 44));
    // An unreadable person also ends up here with an empty key. All unnamed keys become the same
    // 43 blanks, so these people keep their order among themselves.
    const bool unnamed = key.empty() || key[0] == ' ';
    if (unnamed) key.clear();
    key.resize(43, ' ');
    std::string folded = foldAccents(key);
    keyed.push_back({unnamed, std::move(folded), std::move(key), r});
  }
  // Stable, as exchanging only greater neighbours would be.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // MULLER, MÜLLER and MULLET sort in that order: the first two fold alike and the unfolded key
    // puts U before Ü. By the unfolded key alone MÜLLER would follow MULLET.
    return std::tie(a.unnamed, a.folded, a.key) < std::tie(b.unnamed, b.folded, b.key);
  });
  for (std::size_t i = 0; i < refnos.size(); ++i) refnos[i] = keyed[i].refno;
  return 1;
}

int sortByAge(Database& db, std::vector<int>& refnos, bool youngestFirst) {
  const int year = currentYear(db.host());
  std::vector<std::pair<int, int>> aged;
  aged.reserve(refnos.size());
  for (int r : refnos) {
    int age = youngestFirst ? 9999 : -9999;
    if (db.readPerson(r) != 0 && db.PersonBuffer.birthYear > 0)
      age = year - db.PersonBuffer.birthYear;
    aged.emplace_back(age, r);
  }
  std::stable_sort(aged.begin(), aged.end(), [&](const auto& a, const auto& b) {
    return youngestFirst ? a.first < b.first : a.first > b.first;
  });
  for (std::size_t i = 0; i < refnos.size(); ++i) refnos[i] = aged[i].second;
  return 1;
}

int sortByRefno(std::vector<int>& refnos) {
  std::stable_sort(refnos.begin(), refnos.end());
  return 1;
}

}  // namespace tav
