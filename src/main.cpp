// The quorl program.
#include <unistd.h>

#include <string>
#include <vector>

#include "driver/run.hpp"
#include "platform/fd_streams.hpp"

int main(int argc, char** argv) {
  // Standard output is buffered, and reading does not flush it: the line mode flushes it
  // itself when it is about to wait for input. Standard error goes out as it is written.
  quorl::FdSource in(STDIN_FILENO);
  quorl::FdSink out(STDOUT_FILENO);
  quorl::FdSink err(STDERR_FILENO, /*owned=*/false, /*unbuffered=*/true);
  std::vector<std::string> args(argv + 1, argv + argc);
  return quorl::RunQuorl(args, in, out, err, isatty(STDIN_FILENO) != 0, isatty(STDOUT_FILENO) != 0);
}
