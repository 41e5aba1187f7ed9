// The in-process game harness.
#include "support/test_game.hpp"

#include "support/fixture_game.hpp"
#include "world/loader.hpp"

namespace quorl::testing {

// Joins a whole game to scripted input and captured output. Load builds the fixture in the
// temporary directory and gives the loader the bare file name, since the files object has already
// changed to that directory.
TestGame::TestGame(const std::string& input, bool monochrome)
    : in(input),
      console(out, true, monochrome),
      keyboard(in, console, true),
      g(Platform{console, keyboard, printer, files, clock, sound, random}) {
  files.ChangeDirectory(dir.str());
}

void TestGame::Load(const std::string& toml) {
  std::string path = BuildFixture(dir, toml);
  g.BaseName = std::filesystem::path(path).filename().string();
  LoadGame(g);
}

std::string TestGame::Screen() {
  console.Flush();
  return out.text();
}

}  // namespace quorl::testing
