#include "resources/images.h"

#include "resources/names.h"

namespace tav::res {
namespace {

struct EmbeddedImage {
  std::string_view name;
  std::span<const unsigned char> data;
};

// Generated at build time from images/*.png: one byte array per file and the
// table kEmbedded of {file name without ".png", bytes}.
#include "images_data.inc"

}  // namespace

std::span<const unsigned char> imageData(std::string_view name) {
  const EmbeddedImage* image = findByName(kEmbedded, name);
  return image ? image->data : std::span<const unsigned char>{};
}

}  // namespace tav::res
