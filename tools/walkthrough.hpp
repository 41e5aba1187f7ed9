// A walkthrough test for authors: plays a game with a file of commands and compares what the
// player would see with the text expected.
#pragma once

#include <ostream>
#include <string>

namespace quorl {

// Runs quorl --plain --no-delay --seed 1 NAME with walk as its input (quorl is looked for next
// to the program self, then on the PATH) and compares its output with the file expected.
// Writes the first difference to out; returns 0 when the outputs are the same, 1 when they
// differ. Throws std::runtime_error when a file cannot be read or quorl cannot be run.
int RunWalkthrough(const std::string& self, const std::string& name, const std::string& walk,
                   const std::string& expected, std::ostream& out);

}  // namespace quorl
