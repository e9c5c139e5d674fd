/*
 * Formats printf-style arguments into a string in two passes, the first measuring and the second
 * writing.
 */
#include "platform/host.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace tav {

std::string formatTextList(const char* format, va_list args) {
  va_list again;
  // The measuring pass uses up `args`, so the writing pass needs its own copy.
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  std::string out;
  if (n > 0) {
    // The extra byte holds the terminator vsnprintf writes; the last resize drops it.
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = formatTextList(format, args);
  va_end(args);
  return out;
}

}  // namespace tav
