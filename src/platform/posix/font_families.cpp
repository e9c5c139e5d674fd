// Which generic family a face belongs to, as the desktop's font
// configuration sees it.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace tav {
namespace {

// The families the configuration lists for a generic name, in its order.
std::vector<std::string> configuredFamilies(const char* generic) {
  std::vector<std::string> out;
  if (FcInit() == FcFalse) return out;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(generic));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    std::string family(reinterpret_cast<const char*>(name));
    if (family != generic) out.push_back(family);
  }
  FcPatternDestroy(pattern);
  return out;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

}  // namespace

FontFace::Family fontFamilyOf(std::string_view face) {
  static const std::vector<std::string> serif = configuredFamilies("serif");
  static const std::vector<std::string> sans = configuredFamilies("sans-serif");
  static const std::vector<std::string> mono = configuredFamilies("monospace");
  const std::string name(face);
  // Monospace first: "DejaVu Sans Mono" is also listed among the sans faces.
  const std::string l = lower(face);
  if (contains(l, "mono") || contains(l, "courier") || contains(l, "fixed") ||
      std::find(mono.begin(), mono.end(), name) != mono.end())
    return FontFace::Family::kModern;
  if (contains(l, "sans") || std::find(sans.begin(), sans.end(), name) != sans.end())
    return FontFace::Family::kSwiss;
  if (contains(l, "serif") || contains(l, "times") ||
      std::find(serif.begin(), serif.end(), name) != serif.end())
    return FontFace::Family::kRoman;
  return FontFace::Family::kOther;
}

}  // namespace tav
