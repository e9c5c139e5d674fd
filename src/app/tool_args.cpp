/*
 * Turns the words after a verb into positional arguments, valued options and flags, and holds the
 * number parsing and text output that the verbs share. A verb passes its own option names to
 * parseToolArgs, then reads the result through value() and has(). The parsers print nothing: an
 * empty optional leaves the message to the caller. toolUsage() and toolFailure() print and return
 * the exit status together, so a verb can return their result directly.
 */
#include "app/tool_args.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include "platform/cp1252.h"

namespace tav {

std::optional<std::string> ToolArgs::value(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

std::optional<ToolArgs> parseToolArgs(int argc, char** argv, const std::set<std::string>& withValue,
                                      const std::set<std::string>& bare) {
  ToolArgs args;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    // A lone "--" or a single-dash word such as "-x" fails this test and becomes positional.
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      const std::string name = a.substr(2);
      if (withValue.count(name) != 0) {
        // The next word is taken as it stands, even with dashes: "--title --yes" stores the title
        // "--yes". A valued option given twice is refused, while a repeated flag just lands in the
        // set again.
        if (i + 1 >= argc || args.values.count(name) != 0) return std::nullopt;
        args.values[name] = argv[++i];
      } else if (bare.count(name) != 0) {
        args.flags.insert(name);
      } else {
        return std::nullopt;
      }
    } else {
      args.positional.push_back(a);
    }
  }
  return args;
}

std::optional<int> parseWholeNumber(const std::string& text, int lo, int hi) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no "+", and stops at the first non-digit, so "12x" is
  // caught by ptr != end. A number too large for int sets ec.
  if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) {
    return std::nullopt;
  }
  return value;
}

std::string terminalText(std::string_view cp1252) {
  std::string out;
  for (const char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t code = cp1252ToUnicode(byte);
    // The Unicode code is tested, not the byte: byte 0x80 is the euro sign in code page 1252 and
    // must print, though U+0080 is a control.
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += cp1252ToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

int toolFailure(const std::string& utf8Text) {
  std::cerr << "taviolin-tool: " << utf8Text << "\n";
  return kExitFailure;
}

const char* toolUsageText() {
  return "usage:\n"
         "  taviolin-tool new FILE --title TITLE [--people N] [--events M] [--yes]\n"
         "  taviolin-tool info FILE\n"
         "  taviolin-tool people FILE [--used]\n"
         "  taviolin-tool events FILE [--used]\n"
         "  taviolin-tool show FILE REFNO\n"
         "  taviolin-tool extract FILE OUT --title TITLE [--people N] [--events M]\n"
         "                [--ancestors R | --descendants R | --relations R] [--yes]\n"
         "  taviolin-tool check FILE [--level minimum|standard|full]\n"
         "  taviolin-tool integrity FILE [--repair]\n"
         "  taviolin-tool import FILE IN.ged [--yes]\n"
         "  taviolin-tool export FILE OUT.ged [--ancestors R | --descendants R | --relations R]\n"
         "                [--submitter S] [--phone P] [--address A] [--comments C]\n"
         "                [--charset ibmpc|utf-8]\n"
         "  taviolin-tool print FILE OUT.pdf people [--full] [--sort name|age] [--names TEXT]\n"
         "                [--from N] [--to M] [--no-headers] [--no-footers]\n"
         "  taviolin-tool print FILE OUT.pdf events [--full] [--from N] [--to M]\n"
         "  taviolin-tool print FILE OUT.pdf (person | event | relatives) REFNO\n"
         "  taviolin-tool print FILE OUT.pdf index [--parents] [--sort name]\n"
         "  taviolin-tool chart FILE REFNO (--ancestors | --descendants) OUT.pdf\n"
         "                [--size PERCENT] [--no-headers] [--no-footers]\n"
         "  taviolin-tool --help\n"
         "  taviolin-tool --version\n";
}

int toolUsage() {
  std::cerr << toolUsageText();
  return kExitUsage;
}

}  // namespace tav
