/*
 * Converts text between code page 1252 and UTF-8, one code point at a time. Outward, every byte
 * has a code point, so that direction cannot fail; inward, each sequence is decoded and then
 * mapped to a byte, and the first failure of either step discards the whole result. The
 * plain-letter lookup is separate: neither conversion falls back on it, so a caller that wants an
 * approximation has to ask for it.
 */
#include "platform/cp1252.h"

#include <array>

namespace tav {
namespace {

// 0x80 .. 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For example 0x20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t cp1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> unicodeToCp1252(char32_t code) {
  // Codes 0x80 to 0x9F must go through the table instead: 0x81 is found there as itself, but 0x80
  // is not and gives nothing.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == code) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads without a bounds check, so `pos` must be less than the text's size on entry.
  unsigned char lead = byte(pos++);
  if (lead < 0x80) return lead;
  // Leads 0x80 to 0xC1 give -1: they are continuation bytes, or could only start an overlong form.
  int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || lead >= 0xF5) return std::nullopt;
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks a sequence is not consumed, so a caller can resume decoding at it.
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(pos++) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values beyond
  // Unicode.
  if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
    return std::nullopt;
  }
  return code;
}

std::string_view plainLetter(char32_t code) {
  // Latin Extended-A, U+0100 .. U+017F, a letter each; "?" where the page
  // holds the letter itself or the plain form is two letters.
  static constexpr std::string_view kExtendedA =
      "AaAaAaCcCcCcCcDd"
      "DdEeEeEeEeEeGgGg"
      "GgGgHhHhIiIiIiIi"
      "Ii??JjKkkLlLlLlL"
      "lLlNnNnNnnNnOoOo"
      "Oo??RrRrRrSsSsSs"
      "??TtTtTtUuUuUuUu"
      "UuUuWwYy?ZzZz??s";
  if (code == 0x132) return "IJ";
  if (code == 0x133) return "ij";
  if (code == 0x218) return "S";  // comma below, as in Romanian
  if (code == 0x219) return "s";
  if (code == 0x21A) return "T";
  if (code == 0x21B) return "t";
  if (code < 0x100 || code > 0x17F) return {};
  // The table is indexed by offset: U+0141 is entry 65, "L". The view points into static storage,
  // so it outlives the call.
  const std::string_view letter = kExtendedA.substr(code - 0x100, 1);
  return letter == "?" ? std::string_view() : letter;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    auto code = decodeUtf8(text, pos);
    if (!code) return std::nullopt;
    auto b = unicodeToCp1252(*code);
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

}  // namespace tav
