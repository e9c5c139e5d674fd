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

// One line of the file in code page 1252. A character the page cannot hold
// becomes its letter without the accent where it has one, otherwise "?".
std::string gedcomToCp1252(std::string_view bytes, GedcomCharset charset);

}  // namespace tav
