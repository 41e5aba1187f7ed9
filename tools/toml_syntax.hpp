// Explaining a source that TOML cannot read, in the builder's own words and at the line
// where the author must look.
#pragma once

#include <string>

namespace quorl {

struct SyntaxProblem {
  long line;
  std::string problem;
};

// The TOML reader gave up at reader_line with its description; a string that never closes
// (or that holds a raw control character) is named at the line that opens it instead.
SyntaxProblem ExplainSyntaxError(const std::string& text, long reader_line,
                                 const std::string& description);

}  // namespace quorl
