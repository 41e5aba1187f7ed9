// A release's cover and its size.
#include "cover_image.hpp"

namespace quorl {

namespace {

uint32_t Big(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

std::optional<CoverImage> ReadCoverImage(const std::vector<uint8_t>& b) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // PNG: the signature, then the IHDR chunk with the width and the height.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()) && Big(b, 12, 4) == 0x49484452)
    return CoverImage{"png", static_cast<int>(Big(b, 16, 4)), static_cast<int>(Big(b, 20, 4))};
  // JPEG: the segments after the start marker, up to a start of frame (SOF0 to SOF15 but for
  // the markers DHT, JPG and DAC).
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    uint8_t marker = b[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    uint32_t length = Big(b, at + 2, 2);
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return CoverImage{"jpg", static_cast<int>(Big(b, at + 7, 2)),
                        static_cast<int>(Big(b, at + 5, 2))};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace quorl
