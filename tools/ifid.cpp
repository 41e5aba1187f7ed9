// A game's IFID.
#include "ifid.hpp"

#include <array>
#include <random>

namespace quorl {

namespace {

// Counted in hex digits, 32 in all for 16 bytes. The sizes must stay even, because UuidText halves
// them to get whole bytes.
constexpr std::array<int, 5> kGroups = {8, 4, 4, 4, 12};

std::string UuidText(const std::array<uint8_t, 16>& b) {
  static const char* hex = "0123456789ABCDEF";
  std::string s;
  std::size_t at = 0;
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    if (g) s += '-';
    // The byte index runs on across the groups: bytes 0 to 3 fill the first, 4 and 5 the second.
    for (int i = 0; i < kGroups[g] / 2; ++i, ++at) {
      s += hex[b[at] >> 4];
      s += hex[b[at] & 15];
    }
  }
  return s;
}

// n must lie between 1 and 31, since a shift by 32 is undefined; the calls here use 1, 5 and 30.
uint32_t Rotate(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

}  // namespace

// Checks the form alone: lower-case digits are refused, but the version and variant bits are not
// looked at.
bool IsIfid(const std::string& text) {
  std::size_t at = 0;
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    if (g && (at >= text.size() || text[at++] != '-')) return false;
    for (int i = 0; i < kGroups[g]; ++i, ++at)
      if (at >= text.size() ||
          !((text[at] >= '0' && text[at] <= '9') || (text[at] >= 'A' && text[at] <= 'F')))
        return false;
  }
  return at == text.size();
}

std::string NewIfid() {
  std::random_device random;
  std::array<uint8_t, 16> b;
  for (auto& byte : b) byte = static_cast<uint8_t>(random());
  // The high half of byte 6 is the version, so the third group starts with 4: 0xAB becomes 0x4B.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
  // The top two bits of byte 8 become 10, so the fourth group starts with 8, 9, A or B.
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  return UuidText(b);
}

std::string Sha1(const std::string& bytes) {
  uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string m = bytes;
  uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // Padding leaves 8 bytes for the bit length: 3 bytes of input fill one block, 56 bytes need two.
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (8 * i)) & 0xFF);
  for (std::size_t block = 0; block < m.size(); block += 64) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
      w[i] = static_cast<uint32_t>(static_cast<uint8_t>(m[block + 4 * i])) << 24 |
             static_cast<uint32_t>(static_cast<uint8_t>(m[block + 4 * i + 1])) << 16 |
             static_cast<uint32_t>(static_cast<uint8_t>(m[block + 4 * i + 2])) << 8 |
             static_cast<uint32_t>(static_cast<uint8_t>(m[block + 4 * i + 3]));
    for (int i = 16; i < 80; ++i) w[i] = Rotate(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      uint32_t f, k;
      if (i < 20)
        f = (b & c) | (~b & d), k = 0x5A827999;
      else if (i < 40)
        f = b ^ c ^ d, k = 0x6ED9EBA1;
      else if (i < 60)
        f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
      else
        f = b ^ c ^ d, k = 0xCA62C1D6;
      uint32_t t = Rotate(a, 5) + f + e + k + w[i];
      // The order matters: each variable takes its neighbour's old value before that one is
      // overwritten.
      e = d, d = c, c = Rotate(b, 30), b = a, a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
  }
  std::string digest;
  for (uint32_t x : h)
    for (int i = 3; i >= 0; --i) digest += static_cast<char>((x >> (8 * i)) & 0xFF);
  return digest;
}

std::string DerivedIfid(const std::string& name, const std::string& author) {
  // The namespace: a UUID of our own for the games of this player.
  static const uint8_t kNamespace[16] = {0x6B, 0x1F, 0x52, 0xC4, 0x3D, 0x0E, 0x4A, 0x8B,
                                         0x9C, 0x27, 0x51, 0xE6, 0x0A, 0x7D, 0x33, 0x19};
  std::string input(reinterpret_cast<const char*>(kNamespace), 16);
  // The line break keeps "AB" with "C" apart from "A" with "BC".
  input += name + '\n' + author;
  std::string digest = Sha1(input);
  std::array<uint8_t, 16> b;
  // The digest has 20 bytes, of which a UUID takes the first 16.
  for (std::size_t i = 0; i < 16; ++i) b[i] = static_cast<uint8_t>(digest[i]);
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x50);
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  return UuidText(b);
}

}  // namespace quorl
