// Explaining a source that TOML cannot read.
#include "toml_syntax.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace quorl {

namespace {

// Tab is the one control character let through, and 0x7F is DEL. The unsigned parameter matters:
// as negative chars, the bytes of UTF-8 letters would fall below 0x20.
bool IsRawControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The part after the last newline counts as a line, even when empty: "a\n" gives "a" and "", and
// an empty text gives one empty line. Only a carriage return at the end of a line is dropped; one
// elsewhere stays and is seen as a control character.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Walks the strings and comments of the text as TOML writes them; the first string that
// never closes or that holds a raw control character is the problem.
std::optional<SyntaxProblem> FindStringProblem(const std::string& text) {
  // open_delimiter is the state carried from line to line: empty outside a string of several
  // lines, otherwise the three quotes that must close it. Control characters are looked for inside
  // strings only.
  std::vector<std::string> lines = SplitLines(text);
  std::string open_delimiter;  // of a string of several lines still open
  long opened_at = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    long number = static_cast<long>(i) + 1;
    std::size_t p = 0;
    auto control = [&](std::size_t at) -> std::optional<SyntaxProblem> {
      if (!IsRawControl(static_cast<unsigned char>(line[at]))) return std::nullopt;
      return SyntaxProblem{number,
                           "a string holds a control character (byte " +
                               std::to_string(static_cast<unsigned char>(line[at])) +
                               "), which TOML does not allow: write it as an escape such as "
                               "\\t or \\u001A"};
    };
    // Each pass handles one piece: the rest of an open string, a plain character, or a whole
    // string of one line. Both states leave the loop once p reaches the end of the line.
    while (p <= line.size()) {
      if (!open_delimiter.empty()) {
        // Inside a string of several lines: look for its end.
        bool basic = open_delimiter == "\"\"\"";
        // In a """ string a backslash hides the next character, so \""" does not close it; in a
        // ''' string a backslash is an ordinary character. A backslash at the end of a line
        // carries p past the end, and the next line starts again at 0.
        for (; p < line.size(); ++p) {
          if (basic && line[p] == '\\') {
            ++p;
            continue;
          }
          if (line.compare(p, 3, open_delimiter) == 0) break;
          if (auto c = control(p)) return c;
        }
        if (p >= line.size()) break;
        p += 3;
        // Up to two more quotes belong to the string.
        while (p < line.size() && line[p] == open_delimiter[0]) ++p;
        open_delimiter.clear();
        continue;
      }
      if (p >= line.size()) break;
      char c = line[p];
      // The rest of the line is a comment, so the apostrophe in # don't opens no string.
      if (c == '#') break;
      if (c != '"' && c != '\'') {
        ++p;
        continue;
      }
      // Tested before the string of one line; otherwise """ would be taken for an empty string
      // followed by a new opening quote.
      if (line.compare(p, 3, std::string(3, c)) == 0) {
        open_delimiter = std::string(3, c);
        opened_at = number;
        p += 3;
        continue;
      }
      // A string of one line.
      std::size_t q = p + 1;
      // Only double-quoted strings have escapes: "a\"b" runs to the third quote, while 'a\' ends
      // at its second.
      for (; q < line.size() && line[q] != c; ++q) {
        if (c == '"' && line[q] == '\\') {
          ++q;
          continue;
        }
        if (auto problem = control(q)) return problem;
      }
      // A backslash as the last character moves q one beyond the size, hence >= and not ==.
      if (q >= line.size())
        return SyntaxProblem{
            number, std::string("the string that begins here never closes: a ") + c +
                        " is missing at its end (a string of one line ends on its line; write " +
                        std::string(3, c) + " around a text of several lines)"};
      p = q + 1;
    }
  }
  // Reported at the line where the string was opened, since the scan has run to the end of the
  // text by now.
  if (!open_delimiter.empty())
    return SyntaxProblem{opened_at, "the text of several lines that begins here with " +
                                        open_delimiter + " never closes: its closing " +
                                        open_delimiter + " is missing"};
  return std::nullopt;
}

}  // namespace

// The string scan goes first because an unclosed string makes a parser give up far below the real
// mistake. Only when it finds nothing are reader_line and the description used, with the wording
// chosen by phrases in the description.
SyntaxProblem ExplainSyntaxError(const std::string& text, long reader_line,
                                 const std::string& description) {
  if (auto p = FindStringProblem(text)) return *p;
  std::string d = description;
  const std::string prefix = "Error while parsing ";
  if (d.rfind(prefix, 0) == 0) d = d.substr(prefix.size());
  // The lower-case copy serves the searches alone; the messages quote d with its own capitals.
  std::string lower = d;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The stem "redefin" covers both "redefine" and "redefinition". The tests run in order and the
  // first match decides, so a description that fits several gets the earliest explanation.
  if (lower.find("redefin") != std::string::npos || lower.find("already") != std::string::npos)
    return {reader_line, "this table or key is given a second time (" + d + ")"};
  if (lower.find("table header") != std::string::npos &&
      lower.find("expected ']'") != std::string::npos)
    return {reader_line, "the [table] header here is not closed with ] on its line (" + d + ")"};
  if (lower.find("expected '='") != std::string::npos ||
      lower.find("expected =") != std::string::npos)
    return {reader_line,
            "a line here is neither a [table] nor key = value: a key needs an = and a value (" + d +
                ")"};
  // Nothing matched: the parser's own words are passed on, so a change in its phrasing costs the
  // friendlier text but not the report.
  return {reader_line, "the source is not TOML that the builder can read here (" + d + ")"};
}

}  // namespace quorl
