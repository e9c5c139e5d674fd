/*
 * Asks fontconfig for fonts in the order they suit a generic family, trying several families in
 * turn from serif on, and gives the first family name that passes its tests. The result is empty
 * when fontconfig cannot start or nothing passes.
 */
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/fonts.h"

namespace tav {
namespace {

// The first scalable face of the given generic family that fits a face field.
std::string firstScalable(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  std::string face;
  for (int i = 0; set != nullptr && i < set->nfont && face.empty(); ++i) {
    FcBool scalable = FcFalse;
    FcChar8* name = nullptr;
    // Asking for scalable fonts only ranks them higher, so the sorted list can still hold bitmap
    // fonts.
    if (FcPatternGetBool(set->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
      std::string candidate(reinterpret_cast<const char*>(name));
      // A name of 32 bytes is passed over and the next font is tried.
      if (candidate.size() <= 31) face = candidate;
    }
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcPatternDestroy(pattern);
  return face;
}

}  // namespace

std::string scalableDefaultFace() {
  if (FcInit() == FcFalse) return {};
  for (const char* family : {"serif", "sans-serif", "monospace", ""}) {
    std::string face = firstScalable(family);
    if (!face.empty()) return face;
  }
  return {};
}

}  // namespace tav
