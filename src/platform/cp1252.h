#pragma once
// Text crosses into the program as code page 1252 (the bytes a data file
// stores) and leaves it as UTF-8 for terminals and widgets.
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// The Unicode code point of a code page 1252 byte. The five bytes the page
// leaves undefined stand for the C1 controls of the same number.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte of a code point, or nothing when the page cannot hold it.
std::optional<unsigned char> unicodeToCp1252(char32_t code);

// The plain form of a letter that the page lacks, as the page holds it
// ("L" for U+0141, "z" for U+017A, "IJ" for U+0132); empty when there is none.
std::string_view plainLetter(char32_t code);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t c);
std::string cp1252ToUtf8(std::string_view text);
// Nothing when the text is not valid UTF-8 or holds a character the page
// cannot hold.
std::optional<std::string> utf8ToCp1252(std::string_view text);

// Decodes one UTF-8 sequence at `text[pos]`, advancing `pos`; nothing (and
// `pos` past the bad byte) when it is malformed.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace tav
