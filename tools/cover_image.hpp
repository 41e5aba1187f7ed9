// A release's cover: a PNG or JPEG image, and its size in pixels as its own header gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorl {

struct CoverImage {
  std::string format;  // "png" or "jpg"
  int width = 0, height = 0;
};

// The format and size of the image's bytes; nothing when they are no PNG or JPEG image.
std::optional<CoverImage> ReadCoverImage(const std::vector<uint8_t>& bytes);

}  // namespace quorl
