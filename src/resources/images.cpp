#include "resources/images.h"

#include <vector>

#include "platform/names.h"
#include "resources/resource_set.h"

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

std::span<const ImageResource> allImages() {
  static const std::vector<ImageResource> images = [] {
    std::vector<ImageResource> all;
    for (const EmbeddedImage& image : kEmbedded) all.push_back({image.name, image.data});
    return all;
  }();
  return images;
}

}  // namespace tav::res
