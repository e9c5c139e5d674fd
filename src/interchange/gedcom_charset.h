#pragma once
// The character sets a GEDCOM file may declare, turned into the code page
// 1252 text that a data file stores.
#include <string>
#include <string_view>

namespace tav {

enum class GedcomCharset {
  kBytes,  // ANSI, ASCII, IBMPC and anything unknown: taken byte for byte
  kUtf8,
  kAnsel,
};

// The character set a header's CHAR value names.
GedcomCharset gedcomCharsetNamed(std::string_view value);

// True when the text holds bytes above 127 and all of it is valid UTF-8.
bool validUtf8(std::string_view bytes);

// UTF-16 text (without its byte-order mark) as UTF-8.
std::string utf16ToUtf8(std::string_view bytes, bool littleEndian);

// Text of the file in code page 1252. A character the page cannot hold
// becomes its letter without the accent where it has one, otherwise "?".
std::string gedcomToCp1252(std::string_view bytes, GedcomCharset charset);

}  // namespace tav
