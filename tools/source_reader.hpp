// Reading one value of a game source: its checks of form, and the form errors it reports.
#pragma once

#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "findings.hpp"

namespace quorl::source_reading {

using TextBlock = std::vector<std::string>;

// A form error of one value: reading skips the value and goes on, so that one run reports
// every such error (line 0: the source as a whole).
struct FormError {
  long line;
  std::string problem;
};

// Reads the values of one source file; its form errors and warnings go to the findings.
class Reader {
 public:
  Reader(std::string file, Findings& findings) : file_(std::move(file)), findings_(findings) {}

  std::string Where(const toml::node& at) const;

  // A word or list of words the player types: the parser reads only capitals, so lower case
  // is put in capitals, with a warning.
  std::string Typed(const toml::node& n, std::string bytes, const std::string& what) const;

  [[noreturn]] void Fail(const toml::node& at, const std::string& problem) const {
    throw FormError{static_cast<long>(at.source().begin.line), problem};
  }

  // Runs one reading step; a form error in it becomes a finding, and reading goes on.
  template <class F>
  void Try(F&& step) const {
    try {
      step();
    } catch (const FormError& e) {
      Error(e.line, e.problem);
    }
  }

  void Error(long line, const std::string& problem) const;

  int16_t Int16(const toml::node& n, const std::string& what) const;

  bool Bool(const toml::node& n, const std::string& what) const;

  // A string in the PC character set, at most width characters.
  std::string Text(const toml::node& n, std::size_t width, const std::string& what) const;

  // A line of a text file: no line breaks inside, and no Ctrl-Z, which ends a text file where
  // it stands.
  std::string FileLine(const toml::node& n, std::string bytes, const std::string& what) const;

  // A text of several lines: the last line end is optional.
  TextBlock Lines(const toml::node& n, const std::string& what) const;

  // The lines of a text file of the set (the title, the instructions), each as FileLine.
  TextBlock FileLines(const toml::node& n, const std::string& what) const;

  // A block of the description file: lines of at most 80 characters that scramble safely.
  TextBlock Block(const toml::node& n, const std::string& what) const;

  // A word list: an array of words is written with a blank before, between and after them;
  // a string is taken as it stands.
  std::string WordList(const toml::node& n, std::size_t width, const std::string& what) const;

  // A record's number, written as its table key.
  int Number(const toml::node& at, std::string_view key, int low, int high,
             const std::string& what) const;

  const std::string& file() const { return file_; }
  int ErrorsSoFar() const { return ErrorCount(findings_, /*strict=*/false); }

 private:
  std::string Convert(const toml::node& n, const std::string& utf8, const std::string& what) const;

  std::string file_;
  Findings& findings_;
};

// The table of root called name, or nullptr when the source has none; a value there that is
// no table is a form error.
const toml::table* SubTable(const Reader& rd, const toml::table& root, const char* name);

// Every key of t that is not one of known is a form error, with the nearest names.
void CheckKeys(const Reader& rd, const toml::table& t, std::initializer_list<const char*> known,
               const std::string& what);

}  // namespace quorl::source_reading
