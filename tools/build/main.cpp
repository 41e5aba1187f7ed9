// quorl-build SOURCE.toml OUTDIR: writes a game's file set from its source.
#include <filesystem>
#include <iostream>

#include "game_source.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: quorl-build SOURCE.toml OUTDIR\n";
    return 2;
  }
  try {
    quorl::GameSource source = quorl::ReadGameSource(argv[1]);
    std::filesystem::create_directories(argv[2]);
    quorl::WriteGame(source, argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "quorl-build: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
