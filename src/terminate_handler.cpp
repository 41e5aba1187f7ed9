// What the statically linked player does on a C++ error that nothing catches: say so and
// stop. It stands in for the runtime's own handler, which would link the runtime's name
// demangler (40 KB of a program whose whole text is in memory while it runs) only to print
// the type of the exception.
#include <unistd.h>

#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() {
  static const char kMessage[] = "quorl: stopped by an internal error\n";
  ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  (void)written;
  std::abort();
}

}  // namespace __gnu_cxx
