// Running the program: the options, the platform for the mode chosen, and the game.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorl {

// Runs quorl with the given arguments (without the program name) on these streams and
// returns the exit status.
int RunQuorl(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, bool in_is_terminal, bool out_is_terminal);

}  // namespace quorl
