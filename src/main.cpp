// The quorl program.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "driver/run.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorl::RunQuorl(args, std::cin, std::cout, std::cerr, isatty(0) != 0, isatty(1) != 0);
}
