// quorl-dump NAME: prints a game's file set as a source that quorl-build accepts.
#include <filesystem>
#include <iostream>

#include "game_dump.hpp"
#include "text/text.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: quorl-dump NAME   (NAME without extension, with or without a directory)\n";
    return 2;
  }
  std::filesystem::path path(argv[1]);
  std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
  try {
    std::cout << quorl::DumpGame(dir, quorl::UpperCased(path.filename().string()));
  } catch (const std::exception& e) {
    std::cerr << "quorl-dump: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
