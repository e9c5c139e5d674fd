#pragma once
// The "From" and "To" fields of the list print dialogs: "First", "Last" or
// a reference number of digits, read in full.
#include <string_view>

#include "resources/messages.h"

namespace tav {

struct RefnoRange {
  MessageId message = MSG_NONE;  // 97, 98 or 99 when the fields are refused
  int first = 0;
  int last = 0;
};

// `from` is exactly "First" (1) or digits, else message 97; `to` is exactly
// "Last" (`lastValue`) or digits, else 98; a last below the first gives 99.
// An empty field has no digits. Numbers too large for an int count as the
// largest one, so that nothing wraps to a small refno.
RefnoRange readRefnoRange(std::string_view from, std::string_view to, int lastValue);

}  // namespace tav
