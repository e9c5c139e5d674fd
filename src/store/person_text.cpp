/*
 * Turns the name and year fields of a person into display text and supplies small string helpers.
 * Names are read through fieldText and then cut by rules that differ per use: a given width, the
 * lines of a box, or forenames alone. The routines work on single bytes and keep no state.
 */
#include "store/person_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace tav {

char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperAscii(c);
  return out;
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Wraps at 32 bits, so "4294967297" gives 1. A leading blank or sign ends the reading at once and
// gives 0.
unsigned long readUnsigned(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

// With n = 20, "Smith" and "John William Henry", 12 characters remain after "Smith, "; the 18 of
// the forenames do not fit, so the result is "Smith, J W H".
std::string nameForWidth(const PersonRecord& p, int n) {
  const int room = n - 1;
  std::string out = fieldText(p.surname);
  if (static_cast<int>(out.size()) > room) out.resize(static_cast<std::size_t>(std::max(room, 0)));
  const std::string forenames = fieldText(p.forenames);
  // Forenames are tried only when at least 8 characters are left for them after the comma and
  // blank, which also keeps `fit` from going below zero.
  if (static_cast<int>(out.size()) + 10 >= n || forenames.empty()) return out;
  out += ", ";
  const std::size_t base = out.size();
  const std::size_t fit = static_cast<std::size_t>(room) - base;
  if (forenames.size() <= fit) return out + forenames;
  std::string initials;
  bool wordStart = true;
  for (char c : forenames) {
    const bool breakChar = c == ' ' || c == ',' || c == '.';
    if (breakChar) {
      wordStart = true;
    } else if (wordStart) {
      if (!initials.empty()) initials += ' ';
      initials += c;
      wordStart = false;
    }
  }
  // When the initials are too long as well, the forenames are simply cut at the width.
  return out + (initials.size() <= fit ? initials : forenames.substr(0, fit));
}

void appendYears(std::string& out, const PersonRecord& p) {
  char buf[40] = "";
  if (p.birthYear > 0 && p.deathYear > 0) {
    std::snprintf(buf, sizeof buf, "  (%d - %d)", p.birthYear, p.deathYear);
  } else if (p.birthYear > 0) {
    std::snprintf(buf, sizeof buf, "  (born %d)", p.birthYear);
  } else if (p.deathYear > 0) {
    std::snprintf(buf, sizeof buf, "  (died %d)", p.deathYear);
  }
  out += buf;
}

std::string yearsText(int born, int died) {
  char text[40] = {};
  if (born > 0 && died > 0)
    std::snprintf(text, sizeof text, "(%d - %d)", born, died);
  else if (born > 0)
    std::snprintf(text, sizeof text, "(born %d)", born);
  else if (died > 0)
    std::snprintf(text, sizeof text, "(died %d)", died);
  return text;
}

namespace {

std::string boxForenames(const std::string& forenames) {
  if (forenames.size() < 31) return forenames;
  std::string f = forenames.substr(0, 31);
  const std::size_t cut = f.find_last_of(" ,-");
  if (cut != std::string::npos) f.resize(cut);
  return f;
}

}  // namespace

PersonBoxLines personBoxLines(const PersonRecord& p) {
  PersonBoxLines box;
  const std::string surname = fieldText(p.surname);
  const std::string forenames = boxForenames(fieldText(p.forenames));
  // One line is used while both names have at most 21 characters together.
  if (surname.size() + forenames.size() + 8 < 30) {
    box.line1 = forenames.empty() ? surname : surname + ", " + forenames;
  } else {
    box.line1 = surname;
    // A surname of 31 characters or more goes without the comma, so adding it never makes a line
    // longer than 31.
    if (surname.size() < 31 && !forenames.empty()) box.line1 += ",";
    box.line2 = forenames;
  }
  box.years = yearsText(p.birthYear, p.deathYear);
  return box;
}

// Unlike in boxForenames, a text of exactly 31 characters is kept whole.
std::string firstForename(const PersonRecord& p) {
  const std::string forenames = fieldText(p.forenames);
  if (forenames.size() <= 31) return forenames;
  const std::size_t cut = forenames.substr(0, 31).find_last_of(",- ");
  return forenames.substr(0, cut == std::string::npos ? 31 : cut);
}

// Surname and forenames are searched separately, so a fragment spanning both is not found. An
// empty fragment matches when either field is non-empty.
bool nameContains(const PersonRecord& p, std::string_view upper) {
  const int length = static_cast<int>(upper.size());
  if (length > 31) return false;
  const auto matchesIn = [&](const char* field, int size) {
    // The bound keeps i + k inside the field: with 32 bytes and a fragment of 5, i stops at 26 and
    // the last byte read is 30.
    for (int i = 0; i < size - length && field[i] != 0; ++i) {
      bool same = true;
      for (int k = 0; k < length && same; ++k) same = upperAscii(field[i + k]) == upper[k];
      if (same) return true;
    }
    return false;
  };
  return matchesIn(p.surname, 32) || matchesIn(p.forenames, 64);
}

// Two characters are added at a time, so for n = 10 "Ab" grows to 4, 6 and then 8 characters; the
// result of padding is at most n - 2 long.
std::string padWithDashes(std::string text, int n) {
  if (text.empty()) return text;
  while (static_cast<int>(text.size()) < n - 3) text += " -";
  return text;
}

bool textContains(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

}  // namespace tav
