// What the builder and the checker find wrong with a game: errors that stop a build and
// warnings that do not, each with the place it is written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorl {

enum class Severity { Warning, Error };

struct Finding {
  Severity severity;
  std::string where;  // "demo.toml:57" in a source, "DEMO.DA2 record 3 (room 5)" in a file set
  std::string problem;
};

using Findings = std::vector<Finding>;

inline void PrintFindings(std::ostream& out, const Findings& findings) {
  for (const Finding& f : findings)
    out << f.where << (f.severity == Severity::Error ? ": error: " : ": warning: ") << f.problem
        << "\n";
}

inline int ErrorCount(const Findings& findings, bool strict) {
  int n = 0;
  for (const Finding& f : findings)
    if (strict || f.severity == Severity::Error) ++n;
  return n;
}

}  // namespace quorl
