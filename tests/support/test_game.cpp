// The in-process game harness.
#include "support/test_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixture_game.hpp"
#include "world/loader.hpp"

namespace quorl::testing {

uint32_t ChosenRandom::Below(uint32_t bound) {
  if (draws.empty()) return Random::Below(bound);
  uint32_t draw = draws.front();
  draws.pop_front();
  // A bound of 0 is treated as 1, so a chosen 0 is accepted there. With a bound of 6, draws 0 to 5
  // pass and 6 fails the test.
  if (draw >= std::max(bound, 1u)) {
    ADD_FAILURE() << "the draw " << draw << " was chosen, but the game asked for one below "
                  << bound;
    // ADD_FAILURE does not stop the test, so the game still needs a number below its bound. The
    // refused draw is already off the queue.
    return 0;
  }
  return draw;
}

// The session is declared last in the class, so all the devices handed to it here are constructed
// first.
TestGame::TestGame(const std::string& input, bool monochrome)
    : in(input),
      console(out, true, monochrome),
      keyboard(in, console, true),
      g(Platform{console, keyboard, printer, files, clock, sound, random}) {
  files.ChangeDirectory(dir.str());
}

void TestGame::Load(const std::string& toml) {
  std::string path = BuildFixture(dir, toml);
  // Only the base name is kept, since the constructor has already moved files into the directory.
  g.BaseName = std::filesystem::path(path).filename().string();
  LoadGame(g);
}

std::string TestGame::Screen() {
  console.Flush();
  return out.text();
}

}  // namespace quorl::testing
