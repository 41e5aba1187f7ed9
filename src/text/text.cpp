// The shared text operations.
#include "text/text.hpp"

#include <algorithm>

namespace quorl {

// Cuts, trims, recases, scans and rewrites text one byte at a time. Case changes touch only the
// letters A to Z and a to z, whatever the locale. The shared functions that give back text build a
// new string, while LowerCase and ReplaceAll change the caller's string in place. Widths are
// applied with substr and resize, so text that is too long is shortened without notice. No state
// is kept between calls.
std::string Cut(std::string_view s, std::size_t n) {
  return std::string(s.substr(0, n));
}

namespace {

// The text cut to a line's width, without its leading and trailing blanks.
std::string_view Trimmed(std::string_view text) {
  // The cut comes before the trimming, so leading blanks use up part of the 80 characters.
  text = text.substr(0, kLineWidth);
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string TrimmedUpper(std::string_view text) {
  std::string out(Trimmed(text));
  for (char& c : out) c = ToUpper(c);
  return out;
}

void LowerCase(std::string& text) {
  for (char& c : text) c = ToLower(c);
}

std::string LowerCased(std::string_view text) {
  std::string copy(text);
  LowerCase(copy);
  return copy;
}

std::string UpperCased(std::string_view text) {
  std::string copy(text);
  for (char& c : copy) c = ToUpper(c);
  return copy;
}

std::string FirstWord(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !IsWordChar(text[i])) ++i;
  std::size_t start = i;
  while (i < text.size() && IsWordChar(text[i])) ++i;
  return Cut(text.substr(start, i - start), kWordWidth);
}

std::string RestAfterFirstWord(std::string_view text) {
  std::string word = FirstWord(text);
  if (word.empty()) return " ";
  // The search lands on the first word itself, because only non-word characters stand before it.
  // "take lamp" gives " lamp ", with the blank in front kept.
  std::size_t at = text.find(word);
  std::string rest(text.substr(at + word.size()));
  rest += ' ';
  return Cut(rest, kLineWidth);
}

std::optional<int32_t> ReadDecimal(std::string_view text, NumberForm form) {
  std::size_t i = 0;
  while (i < text.size() && form.skipped.find(text[i]) != std::string_view::npos) ++i;
  bool negative = i < text.size() && text[i] == '-';
  // At most one sign is passed over, so "--5" stops at the second "-" and holds no number.
  if (negative || (form.plus_sign && i < text.size() && text[i] == '+')) ++i;
  std::size_t start = i;
  int32_t value = 0;
  // Digits past the cap are still consumed, so that the end-of-text test below works. "12345678"
  // reads as 1234567: the 8 is passed over but not added.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < 1000000) value = value * 10 + (text[i] - '0');
  if (i == start || (!form.rest_ignored && i != text.size())) return std::nullopt;
  return negative ? -value : value;
}

std::optional<int16_t> ReadInt16(std::string_view text, NumberForm form) {
  std::optional<int32_t> value = ReadDecimal(text, form);
  // An overlong number keeps a magnitude of at least 1,000,000 in ReadDecimal, so it is refused
  // here and never wraps into range.
  if (!value || *value < -32768 || *value > 32767) return std::nullopt;
  return static_cast<int16_t>(*value);
}

int16_t NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !(text[i] >= '0' && text[i] <= '9')) ++i;
  int64_t value = 0;
  int digits = 0;
  // Ten digits reach at most 9,999,999,999, which needs the 64-bit value. A sign is skipped like
  // any other character: "-5" gives 5.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10) {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (value > 32767) return 0;
  return static_cast<int16_t>(value);
}

bool InWordList(std::string_view word, std::string_view list) {
  // The word with a blank before and after it, found without building that text.
  for (std::size_t at = list.find(word, 1); at != std::string_view::npos;
       at = list.find(word, at + 1)) {
    std::size_t end = at + word.size();
    // Later occurrences end even further right, so none of them could have a blank after it.
    if (end >= list.size()) return false;
    if (list[at - 1] == ' ' && list[end] == ' ') return true;
  }
  return false;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

namespace {

// Counts as upper case for the marker's case form: any character up to "Z".
bool UpperForm(char c) {
  // The cast keeps bytes above 127 out; as a signed char they would be negative and pass. Digits
  // do count as upper case.
  return static_cast<uint8_t>(c) <= 'Z';
}

}  // namespace

void ReplaceAll(std::string_view pattern, std::string_view replacement_in, std::string& line,
                bool lower) {
  if (pattern.empty()) return;
  bool dollar = pattern[0] == '$';
  // Most patterns are not in the line at all (the "$" forms also look for other cases).
  if (!dollar && line.find(pattern) == std::string::npos) return;
  std::string replacement(replacement_in);
  if (lower) LowerCase(replacement);
  if (dollar) {
    LowerCase(replacement);
    if (pattern.size() > 1 && UpperForm(pattern[1]) && !replacement.empty()) {
      replacement[0] = ToUpper(replacement[0]);
      if (pattern.size() > 2 && UpperForm(pattern[2]))
        for (std::size_t i = 1; i < replacement.size(); ++i)
          replacement[i] = ToUpper(replacement[i]);
    }
  }
  // A replacement that holds the pattern would be found again for ever: then each occurrence
  // is replaced once, scanning forward.
  bool forward = replacement.find(pattern) != std::string::npos;
  std::size_t from = 0;
  // Without forward, each search restarts at 0 and also catches a pattern formed by the joined
  // ends: removing "ab" from "aabb" leaves "ab", which goes too. The guard ends the loop after 320
  // rounds if replacements keep forming new matches.
  for (int guard = 0; guard < 4 * static_cast<int>(kLineWidth); ++guard) {
    std::size_t at = line.find(pattern, forward ? from : 0);
    if (at == std::string::npos) break;
    line.replace(at, pattern.size(), replacement);
    if (line.size() > kLineWidth) line.resize(kLineWidth);
    from = at + replacement.size();
  }
  // With "Lamp", "$NAME" becomes "LAMP", then the calls for "$name" and "$Name" put in "lamp" and
  // "Lamp". Both forms have a small third character, so the recursion goes one level deep. They
  // get replacement_in, since each call sets the case itself.
  if (dollar && pattern.size() > 2 && IsUpperLetter(pattern[2])) {
    std::string form = LowerCased(pattern);
    ReplaceAll(form, replacement_in, line, lower);
    form[1] = ToUpper(form[1]);
    ReplaceAll(form, replacement_in, line, lower);
  }
}

bool IsControlByte(char c) {
  // Unsigned, since bytes from 128 up could otherwise be negative and count as below 32.
  auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsControlByte);
}

namespace {

void AppendEscaped(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  // The high half comes first: byte 27 is written as \x1b.
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

}  // namespace

std::string EscapedControls(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsControlByte(c))
      AppendEscaped(out, c);
    else
      out += c;
  }
  return out;
}

std::string QuotedBytes(std::string_view bytes, std::size_t most) {
  std::string out;
  // The limit counts bytes read, not characters written; one escaped byte takes four.
  for (char c : bytes.substr(0, most)) {
    if (IsControlByte(c) || static_cast<unsigned char>(c) > 127)
      AppendEscaped(out, c);
    else
      out += c;
  }
  if (bytes.size() > most) out += "...";
  return out;
}

}  // namespace quorl
