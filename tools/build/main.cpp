// quorl-build SOURCE.toml OUTDIR: writes a game's file set from its source.
// quorl-build --tokens: lists the custom-command tokens the sources can name.
#include <filesystem>
#include <iostream>
#include <string>

#include "game_source.hpp"
#include "world/cmd_tokens.hpp"

namespace {

void ListTokens() {
  for (const quorl::TokenInfo& t : quorl::TokenTable()) {
    const char* kind = t.kind == quorl::TokenKind::Condition ? "condition"
                       : t.kind == quorl::TokenKind::Action  ? "action"
                                                             : "joins conditions";
    std::cout << t.code << "\t" << t.mnemonic << "\t" << t.params << " parameter"
              << (t.params == 1 ? "" : "s") << "\t" << kind << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--tokens") {
    ListTokens();
    return 0;
  }
  if (argc != 3) {
    std::cerr << "Usage: quorl-build SOURCE.toml OUTDIR\n       quorl-build --tokens\n";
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
