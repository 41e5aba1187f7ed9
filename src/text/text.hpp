// The text operations every part of the program shares: cutting, case, words, numbers and
// replacing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quorl {

// Fixed text widths of the game format.
inline constexpr std::size_t kLineWidth = 80;
inline constexpr std::size_t kWordWidth = 22;
inline constexpr std::size_t kRoomNameWidth = 30;

// The first n characters of s (a longer value is cut, never rejected).
std::string Cut(std::string_view s, std::size_t n);

// The letters and their cases, inline: every text loop asks.
inline bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
inline bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
inline char ToUpper(char c) {
  return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char ToLower(char c) {
  return IsUpperLetter(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// WordChars: "-", the digits, "A" to "Z", "_" and "a" to "z".
inline bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || IsUpperLetter(c) || IsLowerLetter(c);
}

// Leading and trailing blanks removed (only the blank counts), then a to z turned into A to Z.
std::string TrimmedUpper(std::string_view text);

void LowerCase(std::string& text);
std::string LowerCased(std::string_view text);
std::string UpperCased(std::string_view text);

// The first word, at most 22 characters; empty when the text holds no word character.
std::string FirstWord(std::string_view text);

// Everything after the first occurrence of the first word, with one blank appended, cut to 80;
// a single blank when there is no word.
std::string RestAfterFirstWord(std::string_view text);

// How a text reads as a decimal number. The readers of the header file, the saved games, the
// scan's words, the vocabulary and the debug prompts differ only in these.
struct NumberForm {
  std::string_view skipped = "";  // characters passed over before the number
  bool plus_sign = false;         // "+" may stand where "-" may
  bool rest_ignored = false;      // what follows the digits does not matter; else nothing may
};

// The number the text holds in that form; nothing when it holds none. A magnitude stops
// growing at 9,999,999, so that no text overflows; the caller checks the range it needs.
std::optional<int32_t> ReadDecimal(std::string_view text, NumberForm form = {});
// ReadDecimal's number when it fits in 16 bits.
std::optional<int16_t> ReadInt16(std::string_view text, NumberForm form = {});

// The first run of digits read as a 16-bit number (at most 10 digits); 0 without digits
// and 0 when the value does not fit.
int16_t NumberFromText(std::string_view text);

// The word-list rule: the word with one blank before and one after occurs in the list.
bool InWordList(std::string_view word, std::string_view list);

bool Contains(std::string_view text, std::string_view part);

// A control byte: 0 to 31, or 127.
bool IsControlByte(char c);
bool HasControlByte(std::string_view text);
// For messages on standard error: every control byte written as \xNN, so that no byte of a
// file reaches the terminal as a control sequence.
std::string EscapedControls(std::string_view text);
// Bytes of a game file or saved game quoted in a message: control bytes and bytes above 127
// (PC characters, meaningless to a Unix terminal) as \xNN, and a quote of more than `most`
// bytes cut, with "..." after it.
std::string QuotedBytes(std::string_view bytes, std::size_t most = 40);

// The word equals one of the words of the list.
inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view w : list)
    if (w == word) return true;
  return false;
}

// Replaces every occurrence of pattern in line (kept to 80 characters). A pattern that
// begins with "$" sets the case of the replacement by its own case form, and the all-capitals
// form also replaces the lower-case and capitalised forms. With lower, the replacement goes in
// in lower case.
void ReplaceAll(std::string_view pattern, std::string_view replacement, std::string& line,
                bool lower);

}  // namespace quorl
