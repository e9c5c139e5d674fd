#include "interchange/gedcom_charset.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/cp1252.h"
#include "store/person_text.h"

namespace tav {
namespace {

// Base letters of U+0100 .. U+017F (Latin Extended-A), in code point order.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kLatinExtendedA.size() == 0x80);

// Combining marks (U+0300 ..) and the letters of the page that carry them.
struct Composed {
  char32_t mark;
  char base;
  unsigned char letter;
};
constexpr Composed kComposed[] = {
    {0x300, 'A', 0xC0}, {0x301, 'A', 0xC1}, {0x302, 'A', 0xC2}, {0x303, 'A', 0xC3},
    {0x308, 'A', 0xC4}, {0x30A, 'A', 0xC5}, {0x327, 'C', 0xC7}, {0x300, 'E', 0xC8},
    {0x301, 'E', 0xC9}, {0x302, 'E', 0xCA}, {0x308, 'E', 0xCB}, {0x300, 'I', 0xCC},
    {0x301, 'I', 0xCD}, {0x302, 'I', 0xCE}, {0x308, 'I', 0xCF}, {0x303, 'N', 0xD1},
    {0x300, 'O', 0xD2}, {0x301, 'O', 0xD3}, {0x302, 'O', 0xD4}, {0x303, 'O', 0xD5},
    {0x308, 'O', 0xD6}, {0x300, 'U', 0xD9}, {0x301, 'U', 0xDA}, {0x302, 'U', 0xDB},
    {0x308, 'U', 0xDC}, {0x301, 'Y', 0xDD}, {0x300, 'a', 0xE0}, {0x301, 'a', 0xE1},
    {0x302, 'a', 0xE2}, {0x303, 'a', 0xE3}, {0x308, 'a', 0xE4}, {0x30A, 'a', 0xE5},
    {0x327, 'c', 0xE7}, {0x300, 'e', 0xE8}, {0x301, 'e', 0xE9}, {0x302, 'e', 0xEA},
    {0x308, 'e', 0xEB}, {0x300, 'i', 0xEC}, {0x301, 'i', 0xED}, {0x302, 'i', 0xEE},
    {0x308, 'i', 0xEF}, {0x303, 'n', 0xF1}, {0x300, 'o', 0xF2}, {0x301, 'o', 0xF3},
    {0x302, 'o', 0xF4}, {0x303, 'o', 0xF5}, {0x308, 'o', 0xF6}, {0x300, 'u', 0xF9},
    {0x301, 'u', 0xFA}, {0x302, 'u', 0xFB}, {0x308, 'u', 0xFC}, {0x301, 'y', 0xFD},
    {0x308, 'y', 0xFF}, {0x30C, 'S', 0x8A}, {0x30C, 's', 0x9A}, {0x30C, 'Z', 0x8E},
    {0x30C, 'z', 0x9E}, {0x308, 'Y', 0x9F},
};

// ANSEL (Z39.47) 0xA1 .. 0xCF as Unicode; 0 where the set has nothing.
constexpr std::array<char32_t, 0x2F> kAnselSpecial = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7,  // A1 .. A8
    0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,               // A9 .. AF
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0 .. B7
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0,      0,       // B8 .. BF
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0 .. C7
    0x20AC, 0,      0,      0,      0,      0,      0,      0x00DF,  // C8 .. CF
};
// ANSEL's combining marks 0xE0 .. 0xFE, written before the letter they sit on.
constexpr std::array<char32_t, 0x1F> kAnselMarks = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0 .. E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8 .. EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0 .. F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,          // F8 .. FE
};

bool combining(char32_t c) {
  return (c >= 0x300 && c < 0x370) || (c >= 0xFE20 && c < 0xFE30);
}

// The nearest character the page holds, or nothing.
std::optional<unsigned char> nearest(char32_t c) {
  if (auto b = unicodeToCp1252(c)) return b;
  if (c >= 0x100 && c < 0x180) return static_cast<unsigned char>(kLatinExtendedA[c - 0x100]);
  switch (c) {
    case 0x218:
      return 'S';
    case 0x219:
      return 's';
    case 0x21A:
      return 'T';
    case 0x21B:
      return 't';
    case 0x1A0:
      return 'O';
    case 0x1A1:
      return 'o';
    case 0x1AF:
      return 'U';
    case 0x1B0:
      return 'u';
    default:
      return std::nullopt;
  }
}

// Appends code points (letters before their combining marks), composing a
// letter and its first mark where the page has the accented letter.
class Folder {
 public:
  void add(char32_t c) {
    if (c < 0x80) {  // most of any file: the same byte in the code page
      out_ += static_cast<char>(c);
      composable_ = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      return;
    }
    if (combining(c)) {
      if (!composable_) return;
      composable_ = false;
      const char base = out_.back();
      for (const Composed& k : kComposed) {
        if (k.mark == c && k.base == base) {
          out_.back() = static_cast<char>(k.letter);
          return;
        }
      }
      return;  // the mark is dropped: the letter stays without it
    }
    const auto b = nearest(c);
    out_ += b ? static_cast<char>(*b) : '?';
    composable_ = b && c < 0x80 && ((*b >= 'A' && *b <= 'Z') || (*b >= 'a' && *b <= 'z'));
  }
  // A run of ASCII, the same bytes in the code page.
  void addAscii(std::string_view run) {
    if (run.empty()) return;
    out_.append(run);
    const char last = run.back();
    composable_ = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
  }
  void reserve(std::size_t n) { out_.reserve(n); }
  void bad() {
    out_ += '?';
    composable_ = false;
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  bool composable_ = false;
};

}  // namespace

GedcomCharset gedcomCharsetNamed(std::string_view value) {
  const std::string name = upperAscii(trimBlanks(value));
  if (name == "UTF-8" || name == "UTF8") return GedcomCharset::kUtf8;
  if (name == "ANSEL") return GedcomCharset::kAnsel;
  return GedcomCharset::kBytes;
}

bool validUtf8(std::string_view bytes) {
  bool high = false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    high = true;
    if (!decodeUtf8(bytes, pos)) return false;
  }
  return high;
}

std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  const auto unit = [&](std::size_t at) {
    const auto lo = static_cast<unsigned char>(bytes[at + (littleEndian ? 0 : 1)]);
    const auto hi = static_cast<unsigned char>(bytes[at + (littleEndian ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t c = unit(at);
    if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size()) {
      const char32_t low = unit(at + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    // A lone surrogate cannot be written in UTF-8: it is a character lost.
    if (c >= 0xD800 && c < 0xE000) c = '?';
    appendUtf8(out, c);
  }
  return out;
}

std::string gedcomToCp1252(std::string_view bytes, GedcomCharset charset) {
  if (charset == GedcomCharset::kBytes) return std::string(bytes);
  Folder out;
  out.reserve(bytes.size());
  if (charset == GedcomCharset::kUtf8) {
    for (std::size_t pos = 0; pos < bytes.size();) {
      std::size_t ascii = pos;
      while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
      out.addAscii(bytes.substr(pos, ascii - pos));
      pos = ascii;
      if (pos == bytes.size()) break;
      const auto code = decodeUtf8(bytes, pos);
      if (code)
        out.add(*code);
      else
        out.bad();
    }
    return out.take();
  }
  // ANSEL: marks come first, so they are held until their letter arrives.
  std::vector<char32_t> marks;
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0xE0 && b <= 0xFE) {
      if (kAnselMarks[b - 0xE0] != 0) marks.push_back(kAnselMarks[b - 0xE0]);
      continue;
    }
    if (b < 0x80)
      out.add(b);
    else if (b >= 0xA1 && b <= 0xCF && kAnselSpecial[b - 0xA1] != 0)
      out.add(kAnselSpecial[b - 0xA1]);
    else
      out.bad();
    for (char32_t m : marks) out.add(m);
    marks.clear();
  }
  return out.take();
}

}  // namespace tav
