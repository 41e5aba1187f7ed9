// quorl-dump NAME: prints a game's file set as a source that quorl-build accepts.
// quorl-dump --map NAME: prints the game's map as a Graphviz graph.
#include <filesystem>
#include <iostream>
#include <string>

#include "file_set.hpp"
#include "game_dump.hpp"
#include "game_map.hpp"
#include "text/text.hpp"
#include "tool_messages.hpp"

#ifndef QUORL_VERSION
// Used when the compile passes no version; main needs a literal here to join it to its neighbours.
#define QUORL_VERSION "0"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: quorl-dump NAME   (NAME without extension, with or without a directory)\n"
    "       quorl-dump --map NAME | dot -Tsvg > map.svg\n";

constexpr const char* kHelp =
    "Prints the file set of an adventure game as a source that quorl-build accepts, or\n"
    "with --map its rooms and exits as a Graphviz graph.\n"
    "\n"
    "  --map            print the map instead of the source\n"
    "  -h, --help       show this help and stop\n"
    "  -V, --version    show the version and stop\n"
    "\n"
    "See quorl-dump(1).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && quorl::IsHelpOption(argv[1])) {
    std::cout << kUsage << "\n" << kHelp;
    return 0;
  }
  if (argc == 2 && quorl::IsVersionOption(argv[1])) {
    std::cout << "quorl-dump " QUORL_VERSION "\n";
    return 0;
  }
  // The two forms exclude each other by argument count. A lone "--map" begins with a dash, so it
  // is not taken for a name and gets the usage text.
  bool map = argc == 3 && std::string(argv[1]) == "--map";
  bool name = argc == 2 && std::string(argv[1]).rfind("-", 0) != 0;
  if (!name && !map) {
    std::cerr << kUsage << "Try 'quorl-dump --help' for more information.\n";
    return 2;
  }
  // The name is the last argument in both forms: argv[1] alone, argv[2] after --map.
  std::filesystem::path path(argv[argc - 1]);
  // For "games/demo" this gives "games" and the base "DEMO"; a bare name is looked up in the
  // current directory.
  std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
  std::string base = quorl::UpperCased(path.filename().string());
  // Failures go to stderr with status 1, so a pipe reading stdout gets no error text mixed into
  // the source or graph.
  try {
    if (map)
      std::cout << quorl::MapDot(quorl::ReadFileSet(dir, base), base);
    else
      std::cout << quorl::DumpGame(dir, base);
  } catch (const std::exception& e) {
    std::cerr << "quorl-dump: " << quorl::ToolErrorText(e) << "\n";
    return 1;
  }
  return 0;
}
