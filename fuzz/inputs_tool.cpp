// quorl-fuzz-inputs: the inputs of the fuzz targets outside libFuzzer.
//   seeds TARGET DIR      writes the seed inputs of a target into DIR
//   dictionary FILE       writes the fuzzer's dictionary of the formats' words
//   run TARGET PATH...    runs a target once over each file (and each file of each folder):
//                         a finding reproduced in any build, and the corpus measured for coverage
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz/targets.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: quorl-fuzz-inputs seeds TARGET DIR\n"
    "       quorl-fuzz-inputs dictionary FILE\n"
    "       quorl-fuzz-inputs run TARGET PATH...\n";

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

const quorl::fuzz::Target* FindTarget(std::string_view name) {
  for (const quorl::fuzz::Target& t : quorl::fuzz::Targets())
    if (t.name == name) return &t;
  std::cerr << "quorl-fuzz-inputs: no target " << name << "\n";
  return nullptr;
}

int WriteSeeds(std::string_view target, const fs::path& dir) {
  if (!FindTarget(target)) return 1;
  fs::create_directories(dir);
  int n = 0;
  for (const auto& seed : quorl::fuzz::Seeds(target)) {
    std::ofstream out(dir / ("seed-" + std::to_string(++n)), std::ios::binary);
    out.write(reinterpret_cast<const char*>(seed.data()),
              static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}

int Run(std::string_view target_name, const std::vector<std::string>& paths) {
  const quorl::fuzz::Target* target = FindTarget(target_name);
  if (!target) return 1;
  std::vector<fs::path> files;
  for (const std::string& p : paths) {
    if (fs::is_directory(p)) {
      for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.emplace_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    target->run(bytes.data(), bytes.size());
  }
  std::cout << target_name << ": " << files.size() << " inputs run\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "seeds") return WriteSeeds(args[1], args[2]);
  if (args.size() == 2 && args[0] == "dictionary") {
    std::ofstream out(args[1]);
    for (std::string_view word : quorl::fuzz::DictionaryWords())
      out << DictionaryEntry(word) << "\n";
    return out ? 0 : 1;
  }
  if (args.size() >= 3 && args[0] == "run")
    return Run(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  std::cerr << kUsage;
  return 2;
}
