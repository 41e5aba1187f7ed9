// Running the program: the options, the platform for the mode chosen, and the game.
#pragma once

#include <string>
#include <vector>

#include "platform/byte_streams.hpp"

namespace quorl {

// Runs quorl with the given arguments (without the program name) on this input, output and
// error output and returns the exit status; err is written at once, out when it is flushed.
int RunQuorl(const std::vector<std::string>& args, ByteSource& in, ByteSink& out, ByteSink& err,
             bool in_is_terminal, bool out_is_terminal);

}  // namespace quorl
