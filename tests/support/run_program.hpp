// Running a program of the build as a player would, with scripted input.
#pragma once

#include <string>
#include <vector>

namespace quorl::testing {

struct ProgramResult {
  int status = -1;  // the exit status
  std::string out;
  std::string err;
};

// Runs the program with the arguments, its standard input read from the text given, in the
// working directory given (the test's own when empty).
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string& working_dir = "");

// quorl in the line mode without delays: quorl --plain --no-delay ARGS.
ProgramResult RunQuorlPlain(const std::vector<std::string>& args, const std::string& input,
                            const std::string& working_dir = "");

}  // namespace quorl::testing
