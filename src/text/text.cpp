// The shared text operations.
#include "text/text.hpp"

namespace quorl {

std::string Cut(std::string_view s, std::size_t n) {
  return std::string(s.substr(0, n));
}

bool IsUpperLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}
char ToUpper(char c) {
  return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
  return IsUpperLetter(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || IsUpperLetter(c) || IsLowerLetter(c);
}

void TrimUpper(std::string& text) {
  text = Cut(text, kLineWidth);
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  std::size_t last = text.find_last_not_of(' ');
  text = text.substr(first, last - first + 1);
  for (char& c : text) c = ToUpper(c);
}

std::string TrimmedUpper(std::string_view text) {
  std::string copy(text);
  TrimUpper(copy);
  return copy;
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
  std::size_t at = text.find(word);
  std::string rest(text.substr(at + word.size()));
  rest += ' ';
  return Cut(rest, kLineWidth);
}

int16_t NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !(text[i] >= '0' && text[i] <= '9')) ++i;
  int64_t value = 0;
  int digits = 0;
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
    if (end >= list.size()) return false;
    if (list[at - 1] == ' ' && list[end] == ' ') return true;
  }
  return false;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> list) {
  for (std::string_view w : list)
    if (w == word) return true;
  return false;
}

}  // namespace quorl
