// The quorl program.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "driver/run.hpp"

int main(int argc, char** argv) {
  // The streams keep their own buffers, and reading does not flush the output: the line mode
  // flushes it itself when it is about to wait for input.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorl::RunQuorl(args, std::cin, std::cout, std::cerr, isatty(0) != 0, isatty(1) != 0);
}
