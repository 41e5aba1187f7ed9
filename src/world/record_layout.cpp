// Reading and writing the fields of a record.
#include "world/record_layout.hpp"

#include <algorithm>

namespace quorl {

// Converts between the raw bytes of a record and its values. A number is stored low byte first, so
// 0x34 0x12 reads as 0x1234; a text is a length byte followed by width bytes, so its field takes
// width + 1. Offsets are not checked here: the caller's span must cover the whole field.
int16_t ReadInt16(std::span<const uint8_t> bytes, int offset) {
  auto low = static_cast<uint16_t>(bytes[offset]);
  auto high = static_cast<uint16_t>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void WriteInt16(std::span<uint8_t> bytes, int offset, int16_t value) {
  auto u = static_cast<uint16_t>(value);
  bytes[offset] = static_cast<uint8_t>(u & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(u >> 8);
}

std::string ReadTextField(std::span<const uint8_t> bytes, int offset, int width) {
  return std::string(TextFieldView(bytes, offset, width));
}

// The view points into bytes and lives no longer than they do.
std::string_view TextFieldView(std::span<const uint8_t> bytes, int offset, int width) {
  int length = std::min<int>(bytes[offset], width);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset + 1,
                          static_cast<std::size_t>(length));
}

// Longer text is cut to width.
void WriteTextField(std::span<uint8_t> bytes, int offset, int width, std::string_view text) {
  std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(width));
  bytes[offset] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, bytes.begin() + offset + 1);
  std::fill(bytes.begin() + offset + 1 + static_cast<long>(length),
            bytes.begin() + offset + 1 + width, 0);
}

}  // namespace quorl
