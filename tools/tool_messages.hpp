// What the tools share on their command line: -h and -V, and their errors in the one form
// FILE:LINE: what is wrong (FILE: what is wrong where no line applies).
#pragma once

#include <exception>
#include <string>

namespace quorl {

inline bool IsHelpOption(const std::string& arg) {
  return arg == "-h" || arg == "--help";
}

inline bool IsVersionOption(const std::string& arg) {
  return arg == "-V" || arg == "--version";
}

// The error as the tools report it: the messages of our own errors already name the file
// (and the line); a file system's error is given the path it is about.
std::string ToolErrorText(const std::exception& e);

}  // namespace quorl
