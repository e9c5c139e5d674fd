#pragma once
// The command line of taviolin-tool: a verb, positional arguments and
// --options, some of which take a value.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tav {

struct ToolArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;  // --name VALUE
  std::set<std::string> flags;                // --name

  bool has(const std::string& name) const { return flags.count(name) != 0; }
  std::optional<std::string> value(const std::string& name) const;
};

// Splits `argv` after the verb. `withValue` names the options that take a
// value, `bare` those that do not; anything else is a usage error (nothing).
std::optional<ToolArgs> parseToolArgs(int argc, char** argv, const std::set<std::string>& withValue,
                                      const std::set<std::string>& bare);

// A whole decimal number within [lo, hi], or nothing.
std::optional<int> parseWholeNumber(const std::string& text, int lo, int hi);

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Text of the data file (code page 1252) as UTF-8 for a terminal: control
// bytes, which a terminal would act on (ESC, BEL), are shown as "\xNN".
std::string terminalText(std::string_view cp1252);

// Prints "taviolin-tool: TEXT" to standard error and returns kExitFailure.
int toolFailure(const std::string& utf8Text);
// The usage of every verb, one or two lines each.
const char* toolUsageText();
// Prints the usage to standard error and returns kExitUsage.
int toolUsage();

}  // namespace tav
