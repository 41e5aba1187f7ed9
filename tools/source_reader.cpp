// Reading one value of a game source: its checks of form, and the form errors it reports.
#include "source_reader.hpp"

#include <algorithm>
#include <optional>

#include "format/scramble.hpp"
#include "near_names.hpp"
#include "text/cp437.hpp"
#include "text/text.hpp"

namespace quorl::source_reading {

// Turns TOML nodes into checked values for the game. Strings pass through Convert into the PC
// character set first; Text then limits their width and Lines splits them, and the word and block
// readers build on those two. A value that cannot be used ends its step with Fail, whose exception
// Try turns into a finding. Typed and the blank check in WordList add a finding themselves and go
// on with the value.
std::string Reader::Where(const toml::node& at) const {
  return file_ + ":" + std::to_string(at.source().begin.line);
}

std::string Reader::Typed(const toml::node& n, std::string bytes, const std::string& what) const {
  std::string upper = UpperCased(bytes);
  // The capitals are returned either way; the warning appears only when they differ from what was
  // written.
  if (upper != bytes)
    findings_.push_back({Severity::Warning, Where(n),
                         what + " \"" + bytes + "\" is stored as \"" + upper +
                             "\": the parser reads the player's words in capitals"});
  return upper;
}

void Reader::Error(long line, const std::string& problem) const {
  findings_.push_back(
      {Severity::Error, line > 0 ? file_ + ":" + std::to_string(line) : file_, problem});
}

int16_t Reader::Int16(const toml::node& n, const std::string& what) const {
  auto v = n.value<int64_t>();
  // The type is checked as well because value<int64_t>() also converts a whole float such as 3.0,
  // which is refused here.
  if (!n.is_integer() || !v) Fail(n, what + " must be a whole number");
  if (*v < -32768 || *v > 32767) Fail(n, what + " must lie between -32768 and 32767");
  return static_cast<int16_t>(*v);
}

bool Reader::Bool(const toml::node& n, const std::string& what) const {
  if (!n.is_boolean()) Fail(n, what + " must be true or false");
  return *n.value<bool>();
}

std::string Reader::Text(const toml::node& n, std::size_t width, const std::string& what) const {
  if (!n.is_string()) Fail(n, what + " must be a string");
  // Converted before it is measured, so the width counts stored characters: an é takes two bytes
  // in UTF-8 but one here.
  std::string bytes = Convert(n, *n.value<std::string>(), what);
  if (bytes.size() > width)
    Fail(n, what + " is " + std::to_string(bytes.size()) + " characters long; at most " +
                std::to_string(width) + " fit");
  return bytes;
}

// Returns the bytes unchanged; it only refuses the characters that would break or end the line in
// the file.
std::string Reader::FileLine(const toml::node& n, std::string bytes,
                             const std::string& what) const {
  if (bytes.find_first_of("\r\n") != std::string::npos)
    Fail(n, what + " must not hold a line break");
  if (bytes.find('\x1A') != std::string::npos)
    Fail(n, what + " must not hold a Ctrl-Z, which ends a text file");
  return bytes;
}

TextBlock Reader::Lines(const toml::node& n, const std::string& what) const {
  if (!n.is_string()) Fail(n, what + " must be a string");
  std::string bytes = Convert(n, *n.value<std::string>(), what);
  TextBlock lines;
  std::size_t start = 0;
  // What follows the last line feed is pushed even when it is empty, so lines has at least one
  // element when back() is called below.
  for (;;) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  // Drops one empty line at the most: "a\nb\n" gives two lines, "a\n\n" gives "a" and an empty
  // line, and an empty string gives no lines.
  if (lines.back().empty()) lines.pop_back();
  // Line ends written as CR LF leave a CR at the end of each piece, which is removed here.
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

TextBlock Reader::FileLines(const toml::node& n, const std::string& what) const {
  TextBlock lines = Lines(n, what);
  for (std::string& line : lines) line = FileLine(n, line, what);
  return lines;
}

TextBlock Reader::Block(const toml::node& n, const std::string& what) const {
  TextBlock lines = Lines(n, what);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string where = "line " + std::to_string(i + 1) + " of " + what;
    // The length is checked for each line after conversion, so it counts characters as the file
    // stores them.
    if (lines[i].size() > kLineWidth)
      Fail(n,
           where + " is " + std::to_string(lines[i].size()) + " characters long; at most 80 fit");
    if (auto col = UnstorablePosition(lines[i]))
      Fail(n, where + ": the character in column " + std::to_string(*col) +
                  " cannot be stored in the description file (it would read back as a blank)");
  }
  return lines;
}

std::string Reader::WordList(const toml::node& n, std::size_t width,
                             const std::string& what) const {
  // A string is checked for width only: no blanks are added around it and its words are not looked
  // at singly.
  if (n.is_string()) return Text(n, width, what);
  const toml::array* words = n.as_array();
  if (!words) Fail(n, what + " must be an array of words or a string");
  // The leading blank and the one after each word set every word between blanks: LAMP and LIGHT
  // give " LAMP LIGHT ", 12 characters. An empty array gives a single blank.
  std::string list = " ";
  for (const toml::node& w : *words) {
    std::string word = Text(w, kWordWidth, "a word of " + what);
    // The list is only words between blanks: "OLD LAMP" would be two words.
    if (word.find(' ') != std::string::npos)
      Error(static_cast<long>(w.source().begin.line),
            "the word \"" + word + "\" of " + what +
                " holds a blank: the player can never type it as one word");
    // Reached after a blank error too, so the words that follow are still checked.
    list += word + " ";
  }
  // The width covers the added blanks as well as the words.
  if (list.size() > width)
    Fail(n, what + " makes a line of " + std::to_string(list.size()) + " characters; at most " +
                std::to_string(width) + " fit");
  return list;
}

int Reader::Number(const toml::node& at, std::string_view key, int low, int high,
                   const std::string& what) const {
  std::optional<int32_t> value = ReadDecimal(key);
  // Both limits are allowed values; a key that is no decimal number gets the same message as one
  // out of range.
  if (!value || *value < low || *value > high)
    Fail(at, what + " numbers run from " + std::to_string(low) + " to " + std::to_string(high) +
                 ", not \"" + std::string(key) + "\"");
  return *value;
}

std::string Reader::Convert(const toml::node& n, const std::string& utf8,
                            const std::string& what) const {
  Utf8Result r = Utf8ToCp437(utf8);
  // bad_offset counts from 0 and the message from 1, in bytes of the UTF-8 text.
  if (!r.ok)
    Fail(n, what + " holds a character that the PC character set does not have (at byte " +
                std::to_string(r.bad_offset + 1) + ")");
  return r.bytes;
}

const toml::table* SubTable(const Reader& rd, const toml::table& root, const char* name) {
  const toml::node* n = root.get(name);
  if (!n) return nullptr;
  // A missing table is no error, but a value of another type throws, so the caller needs a Try
  // around this to go on.
  if (!n->is_table()) rd.Fail(*n, std::string(name) + " must be a table");
  return n->as_table();
}

void CheckKeys(const Reader& rd, const toml::table& t, std::initializer_list<const char*> known,
               const std::string& what) {
  // Each unknown key has its own Try and so its own finding. Names are compared exactly, capitals
  // included.
  for (auto&& [k, v] : t)
    if (std::none_of(known.begin(), known.end(), [&k = k](const char* n) { return k.str() == n; }))
      rd.Try([&, &k = k, &v = v] {
        rd.Fail(v, "\"" + std::string(k.str()) + "\" is no field of " + what +
                       NearNames(std::string(k.str()), {known.begin(), known.end()}));
      });
}

}  // namespace quorl::source_reading
