// Reading and writing the fields of a record.
#include "format/record_layout.hpp"

#include <algorithm>

namespace quorl {

// Stores and fetches single fields at fixed offsets for EncodeRecord and DecodeRecord; the span
// must hold the whole field.
void WriteInt16(std::span<uint8_t> bytes, int offset, int16_t value) {
  auto u = static_cast<uint16_t>(value);
  bytes[offset] = static_cast<uint8_t>(u & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(u >> 8);
}

std::string ReadTextField(std::span<const uint8_t> bytes, int offset, int width) {
  return std::string(TextFieldView(bytes, offset, width));
}

void WriteTextField(std::span<uint8_t> bytes, int offset, int width, std::string_view text) {
  // The length must fit one byte, so a width may not exceed 255; the widest text in the tables is
  // 80.
  std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(width));
  bytes[offset] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + offset + 1);
  std::fill(bytes.begin() + offset + 1 + static_cast<long>(length),
            bytes.begin() + offset + 1 + width, 0);
}

}  // namespace quorl
