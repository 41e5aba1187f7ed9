// The PC character set (code page 437) and its Unicode glyphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorl {

// The Unicode code point shown for a byte: control bytes show as their PC glyphs
// (1 is a smiling face, 127 a house), byte 0 as a blank.
char32_t Cp437Glyph(uint8_t byte);

// Appends the UTF-8 form of a text of the PC character set.
void AppendCp437AsUtf8(std::string& out, std::string_view text);

// UTF-8 for the glyph of every byte of a PC-character-set text.
std::string Cp437ToUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code_point);

// The byte for a code point: the glyphs of the table, and the ASCII control characters
// (U+0000 to U+001F, U+007F) as themselves. Nothing for a character the PC set lacks.
std::optional<uint8_t> Cp437FromCodePoint(char32_t code_point);

struct Utf8Result {
  std::string bytes;           // the text in the PC character set
  std::size_t bad_offset = 0;  // where the first bad character starts, when !ok
  bool ok = true;
};

// Converts UTF-8 text to the PC character set; stops at the first character it cannot take.
Utf8Result Utf8ToCp437(std::string_view utf8);

// Typed UTF-8 in the PC character set: a character the set lacks is dropped, and so is each
// byte that is not UTF-8, so that no character ever arrives as several.
std::string TypedUtf8ToCp437(std::string_view utf8);

}  // namespace quorl
