#pragma once
// The program's version information.
#include <string_view>

namespace tav::res {

inline constexpr std::string_view kProductName = "Taviolin";
// Written into every new data file's formatVersion: "2." and at most 7 characters.
inline constexpr std::string_view kProductVersion = "2.2";
inline constexpr std::string_view kLegalNotice =
    "Copyright \xA9 2026 the Taviolin developers. Free to use, copy and share.";

static_assert(kProductVersion.size() >= 2 && kProductVersion.size() <= 7 &&
                  kProductVersion[0] == '2' && kProductVersion[1] == '.',
              "the version text is stored in the data file's formatVersion field");

}  // namespace tav::res
