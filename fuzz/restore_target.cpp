// The restore target: a saved game's bytes restored against a fixed game. A refused file must
// leave the world and the state exactly as they were; an accepted one must play.
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"
#include "text/text.hpp"
#include "world/saved_game.hpp"

namespace quorl::fuzz {

namespace {

constexpr const char* kKeys = "LOOK\nINVENTORY\nGET ALL\nN\nS\nE\nW\nU\nD\nDROP ALL\nSCORE\n";

}  // namespace

// The first byte chooses the game; the rest is the saved game, read as the RESTORE verb
// reads it.
int RestoreTarget(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const LoadedGame& fixed = FixedGame(data[0]);
  MemoryGame m(fixed.files, kKeys);
  ResetTo(m.g, fixed);
  m.files.Put("FUZZ.$AV", std::vector<uint8_t>(data + 1, data + size));
  auto in = m.files.OpenText("FUZZ.$AV");
  std::vector<std::string> lines;
  while (!in->AtEnd() && lines.size() < 100000) lines.push_back(in->ReadLine(kLineWidth));

  World world_before = m.g.world;
  GameState state_before = m.g.state;
  if (RestoreSavedGame(m.g, lines)) {
    Require(m.g.world == world_before, "a refused restore changed the world");
    Require(m.g.state == state_before, "a refused restore changed the state");
    return 0;
  }
  RunLikeTheProgram(m.g);
  return 0;
}

}  // namespace quorl::fuzz
