#pragma once
#include <string_view>
namespace tav::res {
// Text of string-table entry `id`, or an empty view when the table has none.
std::string_view stringText(int id);
}  // namespace tav::res
