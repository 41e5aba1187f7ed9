// The folder map of docs/architecture.md holds for the includes of src: a folder includes only
// itself and the folders listed before it in the map, and no file reaches itself by its includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace quorl {
namespace {

namespace fs = std::filesystem;

// A source file by its path below src (e.g. "verbs/dispatch.cpp") and the quoted includes it
// names, as written (e.g. "world/game.hpp").
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The folders of src in the order of the map's table, lowest first.
std::vector<std::string> FolderOrder(const fs::path& map_file) {
  std::ifstream in(map_file);
  std::vector<std::string> order;
  const std::regex row(R"(^\| `src/([a-z_]+)` \|)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, row)) order.push_back(m[1]);
  return order;
}

IncludeMap ReadIncludes(const fs::path& src) {
  IncludeMap includes;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::smatch m;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::string path = entry.path().lexically_relative(src).generic_string();
    std::vector<std::string>& list = includes[path];
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, include)) list.push_back(m[1]);
  }
  return includes;
}

// Each include that reaches a folder above its own file's, or a folder the map does not list.
// Files directly in src (the program's entry) stand above every folder.
std::vector<std::string> ClimbingIncludes(const IncludeMap& includes,
                                          const std::vector<std::string>& order) {
  auto rank = [&](const std::string& folder) -> std::optional<std::size_t> {
    if (folder.empty()) return order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == folder) return i;
    return std::nullopt;
  };
  std::vector<std::string> faults;
  for (const auto& [file, list] : includes) {
    std::optional<std::size_t> own = rank(FolderOf(file));
    if (!own) {
      faults.push_back(file + ": its folder is not in the map");
      continue;
    }
    for (const std::string& target : list) {
      std::optional<std::size_t> theirs = rank(FolderOf(target));
      if (!theirs)
        faults.push_back(file + " includes " + target + ", whose folder is not in the map");
      else if (*theirs > *own)
        faults.push_back(file + " includes " + target + ", which sits above it");
    }
  }
  return faults;
}

// A circle of includes among the files, as the chain of files that closes it; empty for none.
std::vector<std::string> IncludeCircle(const IncludeMap& includes) {
  enum class Mark { New, Open, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> chain;
  std::vector<std::string> circle;
  auto visit = [&](auto& self, const std::string& file) -> bool {
    marks[file] = Mark::Open;
    chain.push_back(file);
    auto it = includes.find(file);
    if (it != includes.end()) {
      for (const std::string& target : it->second) {
        if (!includes.contains(target)) continue;
        Mark mark = marks[target];
        if (mark == Mark::Open) {
          auto from = std::find(chain.begin(), chain.end(), target);
          circle.assign(from, chain.end());
          circle.push_back(target);
          return true;
        }
        if (mark == Mark::New && self(self, target)) return true;
      }
    }
    chain.pop_back();
    marks[file] = Mark::Done;
    return false;
  };
  for (const auto& entry : includes)
    if (marks[entry.first] == Mark::New && visit(visit, entry.first)) break;
  return circle;
}

std::string Lines(const std::vector<std::string>& items, const char* joint = "\n") {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : joint) + item;
  return text;
}

TEST(FolderMap, ListsEveryFolderOfSrc) {
  const fs::path root(QUORL_SOURCE_DIR);
  std::vector<std::string> order = FolderOrder(root / "docs/architecture.md");
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(root / "src"))
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  std::vector<std::string> listed = order;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, folders);
}

TEST(FolderMap, NoIncludeClimbsTheLayers) {
  const fs::path root(QUORL_SOURCE_DIR);
  std::vector<std::string> order = FolderOrder(root / "docs/architecture.md");
  ASSERT_FALSE(order.empty()) << "no folder table in docs/architecture.md";
  IncludeMap includes = ReadIncludes(root / "src");
  ASSERT_FALSE(includes.empty());
  std::vector<std::string> faults = ClimbingIncludes(includes, order);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(FolderMap, NoIncludesFormACircle) {
  std::vector<std::string> circle = IncludeCircle(ReadIncludes(fs::path(QUORL_SOURCE_DIR) / "src"));
  EXPECT_TRUE(circle.empty()) << Lines(circle, " -> ");
}

// The checks themselves, on a small made-up tree.
TEST(FolderMap, TheChecksCatchAClimbAndACircle) {
  const std::vector<std::string> order = {"text", "world", "verbs"};
  IncludeMap sound = {{"text/text.hpp", {}},
                      {"world/game.hpp", {"text/text.hpp"}},
                      {"verbs/taking.cpp", {"verbs/taking.hpp", "world/game.hpp"}},
                      {"verbs/taking.hpp", {"world/game.hpp"}},
                      {"main.cpp", {"verbs/taking.hpp"}}};
  EXPECT_TRUE(ClimbingIncludes(sound, order).empty());
  EXPECT_TRUE(IncludeCircle(sound).empty());

  IncludeMap climbing = sound;
  climbing["world/game.hpp"].push_back("verbs/taking.hpp");
  climbing["text/cp437.cpp"] = {"driver/run.hpp"};
  EXPECT_EQ(ClimbingIncludes(climbing, order),
            (std::vector<std::string>{
                "text/cp437.cpp includes driver/run.hpp, whose folder is not in the map",
                "world/game.hpp includes verbs/taking.hpp, which sits above it"}));
  EXPECT_EQ(Lines(IncludeCircle(climbing), " -> "),
            "verbs/taking.hpp -> world/game.hpp -> verbs/taking.hpp");

  IncludeMap circle = sound;
  circle["verbs/taking.hpp"].push_back("verbs/taking.cpp");
  EXPECT_TRUE(ClimbingIncludes(circle, order).empty());
  EXPECT_EQ(Lines(IncludeCircle(circle), " -> "),
            "verbs/taking.hpp -> verbs/taking.cpp -> verbs/taking.hpp");
}

}  // namespace
}  // namespace quorl
