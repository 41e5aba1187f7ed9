// The autosave target: an autosave's bytes resumed in a fixed game. A refused one must leave
// the game exactly as it was; an accepted one must lead, level by level, only to sound states,
// and play on.
#include "driver/end_game.hpp"
#include "driver/turn_loop.hpp"
#include "format/autosave_file.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"
#include "world/autosave.hpp"
#include "world/saved_game.hpp"

namespace quorl::fuzz {

namespace {

constexpr const char* kKeys = "LOOK\nGET ALL\nN\n/undo\nS\n/redo 2\nDROP ALL\nSCORE\n";

}  // namespace

// The first byte chooses the game (its low bits) and whether the check sum is made anew (its
// high bit), so that the fuzzer reaches past it; the rest is the autosave, of the fingerprint
// "fuzz".
int AutosaveTarget(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const LoadedGame& fixed = FixedGame(data[0] & 0x7f);
  MemoryGame m(fixed.files, kKeys);
  ResetTo(m.g, fixed);
  Snapshot before = TakeSnapshot(m.g);
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 0x80) != 0 && bytes.size() >= 4) {
    bytes.resize(bytes.size() - 4);
    uint32_t crc = Crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
  }
  Resumed r = ResumeAutosave(m.g, m.g.session.undo, bytes, "fuzz");
  if (!r.problem.empty()) {
    Require(TakeSnapshot(m.g) == before, "a refused autosave changed the game");
    Require(m.g.session.undo.UndoLevels() == 0, "a refused autosave left undo levels");
    return 0;
  }
  std::size_t levels = 0;
  while (m.g.session.undo.Undo(m.g)) {
    Require(!StateProblem(m.g), "an undo level of an autosave led to an unsound state");
    ++levels;
  }
  while (m.g.session.undo.Redo(m.g)) --levels;
  Require(levels == 0, "the undo levels of an autosave did not lead back");
  RunLikeTheProgram(m.g, [](Session& g) {
    TurnLoop(g);
    EndGame(g);
  });
  return 0;
}

}  // namespace quorl::fuzz
