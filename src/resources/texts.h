#pragma once
// Fixed texts of the program that have no number in the string table.
#include <string_view>

namespace tav::res {

inline constexpr std::string_view kOlderFormatCaption = "Taviolin  -  Open file";
inline constexpr std::string_view kOlderFormatText =
    "This file was created with an earlier version of Taviolin. Before it can be "
    "opened it must be converted with the conversion program supplied with Taviolin.";

}  // namespace tav::res
