// quorl-fuzz-seeds TARGET DIR: writes the seed inputs of a fuzz target into DIR.
// quorl-fuzz-seeds --dictionary FILE: writes the fuzzer's dictionary of the formats' words.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz/targets.hpp"

namespace {

// A dictionary entry: the word in double quotes, with quotes, backslashes and bytes outside
// the printable range written as \xNN.
std::string DictionaryEntry(std::string_view word) {
  static const char* kHex = "0123456789ABCDEF";
  std::string entry = "\"";
  for (char c : word) {
    auto b = static_cast<unsigned char>(c);
    if (b < 32 || b > 126 || c == '"' || c == '\\') {
      entry += "\\x";
      entry += kHex[b >> 4];
      entry += kHex[b & 15];
    } else {
      entry += c;
    }
  }
  return entry + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: quorl-fuzz-seeds TARGET DIR | --dictionary FILE\n";
    return 2;
  }
  std::string what = argv[1];
  if (what == "--dictionary") {
    std::ofstream out(argv[2]);
    for (std::string_view word : quorl::fuzz::DictionaryWords())
      out << DictionaryEntry(word) << "\n";
    return out ? 0 : 1;
  }
  std::filesystem::create_directories(argv[2]);
  int n = 0;
  for (const auto& seed : quorl::fuzz::Seeds(what)) {
    std::ofstream out(std::filesystem::path(argv[2]) / ("seed-" + std::to_string(++n)),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()),
              static_cast<std::streamsize>(seed.size()));
  }
  if (n == 0) {
    std::cerr << "quorl-fuzz-seeds: no seeds for " << what << "\n";
    return 1;
  }
  return 0;
}
