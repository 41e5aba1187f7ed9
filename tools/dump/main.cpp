// quorl-dump NAME: prints a game's file set as a source that quorl-build accepts.
// quorl-dump --map NAME: prints the game's map as a Graphviz graph.
#include <filesystem>
#include <iostream>
#include <string>

#include "file_set.hpp"
#include "game_dump.hpp"
#include "game_map.hpp"
#include "text/text.hpp"

int main(int argc, char** argv) {
  bool map = argc == 3 && std::string(argv[1]) == "--map";
  if (argc != 2 && !map) {
    std::cerr << "Usage: quorl-dump NAME   (NAME without extension, with or without a directory)\n"
                 "       quorl-dump --map NAME | dot -Tsvg > map.svg\n";
    return 2;
  }
  std::filesystem::path path(argv[argc - 1]);
  std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
  std::string base = quorl::UpperCased(path.filename().string());
  try {
    if (map)
      std::cout << quorl::MapDot(quorl::ReadFileSet(dir, base), base);
    else
      std::cout << quorl::DumpGame(dir, base);
  } catch (const std::exception& e) {
    std::cerr << "quorl-dump: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
