// The 256 glyphs of the PC character set. Our own table: the usual converters leave the
// control bytes 1 to 31 and 127 as control characters, and a game file must never send a
// control sequence to the terminal.
#include "text/cp437.hpp"

#include <array>
#include <cstring>
#include <unordered_map>

namespace quorl {

namespace {

constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

const std::unordered_map<char32_t, uint8_t>& ReverseTable() {
  static const std::unordered_map<char32_t, uint8_t> table = [] {
    std::unordered_map<char32_t, uint8_t> t;
    for (int b = 255; b >= 1; --b) t[kGlyphs[b]] = static_cast<uint8_t>(b);
    t[0x20] = 0x20;
    for (char32_t c = 0; c < 0x20; ++c) t[c] = static_cast<uint8_t>(c);
    t[0x7F] = 0x7F;
    t[0x03B2] = 0xE1;  // Greek beta, which the PC set shares with the sharp s
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp437Glyph(uint8_t byte) {
  return kGlyphs[byte];
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// The printable ASCII bytes are their own glyphs: runs of them are copied as they are.
constexpr bool PrintableAsciiIsItself() {
  for (int b = 0x20; b < 0x7F; ++b)
    if (kGlyphs[static_cast<std::size_t>(b)] != static_cast<char32_t>(b)) return false;
  return true;
}
static_assert(PrintableAsciiIsItself());

bool PrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

// Eight bytes at once: true when every one of them is printable ASCII (no byte below 0x20,
// none above 0x7E).
bool AllPrintable(const char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  uint64_t x = 0;
  std::memcpy(&x, p, sizeof x);
  uint64_t below = (x - kOnes * 0x20) & ~x & kHighs;
  uint64_t above = ((x + kOnes * (127 - 0x7E)) | x) & kHighs;
  return (below | above) == 0;
}

}  // namespace

void AppendCp437AsUtf8(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run + 8 <= text.size() && AllPrintable(text.data() + run)) run += 8;
    while (run < text.size() && PrintableAscii(text[run])) ++run;
    out.append(text, i, run - i);
    if (run == text.size()) break;
    AppendUtf8(out, kGlyphs[static_cast<uint8_t>(text[run])]);
    i = run + 1;
  }
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendCp437AsUtf8(out, text);
  return out;
}

std::optional<uint8_t> Cp437FromCodePoint(char32_t cp) {
  // Below 0x80 every code point stands for its own byte (see ReverseTable).
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  const auto& table = ReverseTable();
  auto it = table.find(cp);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

namespace {

// The code point of the UTF-8 character at s[i] and its length in bytes; nothing, with a
// length of 1, where the bytes there are not UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t i, std::size_t& length) {
  auto lead = static_cast<uint8_t>(s[i]);
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  length = 1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  char32_t cp = extra == 0   ? lead
                : extra == 1 ? (lead & 0x1F)
                : extra == 2 ? (lead & 0x0F)
                             : (lead & 0x07);
  for (int k = 1; k <= extra; ++k) {
    auto cont = static_cast<uint8_t>(s[i + k]);
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (cont & 0x3F);
  }
  length = static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

Utf8Result Utf8ToCp437(std::string_view s) {
  Utf8Result result;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t length = 1;
    std::optional<char32_t> cp = DecodeUtf8(s, i, length);
    std::optional<uint8_t> byte = cp ? Cp437FromCodePoint(*cp) : std::nullopt;
    if (!byte) {
      result.ok = false;
      result.bad_offset = i;
      return result;
    }
    result.bytes += static_cast<char>(*byte);
    i += length;
  }
  return result;
}

std::string TypedUtf8ToCp437(std::string_view s) {
  std::string bytes;
  std::size_t i = 0;
  while (i < s.size()) {
    if (static_cast<uint8_t>(s[i]) < 0x80) {
      bytes += s[i++];  // ASCII is its own PC byte
      continue;
    }
    std::size_t length = 1;
    std::optional<char32_t> cp = DecodeUtf8(s, i, length);
    if (std::optional<uint8_t> byte = cp ? Cp437FromCodePoint(*cp) : std::nullopt)
      bytes += static_cast<char>(*byte);
    i += length;
  }
  return bytes;
}

}  // namespace quorl
