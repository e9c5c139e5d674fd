/*
 * Chooses a font face by giving each candidate a numeric rank and keeping the lowest in one pass.
 */
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace tav {
namespace {

// Lower ranks are preferred; -1 is never chosen.
int rankOf(const FontFace& face) {
  if (face.bitmapOnly || face.name.empty() || face.name.size() > 31) return -1;
  int family = 3;
  switch (face.family) {
    case FontFace::Family::kRoman: family = 0; break;
    case FontFace::Family::kSwiss: family = 1; break;
    case FontFace::Family::kModern: family = 2; break;
    case FontFace::Family::kOther: break;
  }
  // Adding 4 exceeds the highest family value, 3, so a scalable kOther (3) still beats an
  // unscalable kRoman (4).
  return (face.scalable ? 0 : 4) + family;
}

}  // namespace

std::string preferredFontFace(const std::vector<FontFace>& faces) {
  const FontFace* best = nullptr;
  int bestRank = 0;
  for (const FontFace& face : faces) {
    const int rank = rankOf(face);
    // The strict comparison keeps the earlier face on a tie.
    if (rank >= 0 && (best == nullptr || rank < bestRank)) {
      best = &face;
      bestRank = rank;
    }
  }
  return best != nullptr ? best->name : std::string();
}

}  // namespace tav
