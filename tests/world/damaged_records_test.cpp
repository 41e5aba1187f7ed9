// Records from damaged disks: whatever the bytes of the room, noun and creature records say,
// loading and playing never reads outside the tables, never hangs and never crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "driver/turn_loop.hpp"
#include "support/test_game.hpp"
#include "world/descriptions.hpp"
#include "world/loader.hpp"

namespace quorl {
namespace {

namespace fs = std::filesystem;

void Damage(const fs::path& file, std::mt19937& random, int bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  auto size = static_cast<long>(fs::file_size(file));
  for (int i = 0; i < bytes && size > 0; ++i) {
    f.seekp(static_cast<long>(random() % static_cast<uint32_t>(size)));
    f.put(static_cast<char>(random() % 256));
  }
}

TEST(DamagedRecords, TheDemoGamePlaysOnWhateverItsRecordsHold) {
  const std::string commands =
      "look\ninventory\nget all\nn\nn\nopen all\nclose all\nget lantern\nput can in crate\n"
      "put key under table\nwear all\ndrop all\nlist exits\nd\nup\ne\nunlock all with key\nscore\n"
      "listnouns\nlistcreatures\nlistrooms\nexamine chest\nhelp\nkindle\nfill lamp\n"
      "debugcommands\nw\ns\nne\nsw\nnw\nattack gull\nread logbook\nturn lantern\neat can\n";
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(::testing::Message() << "damaged with seed " << seed);
    // A crash or a hang ends the test before the trace is shown: the last seed written says
    // which run it was (the output is shown only when the test fails).
    std::cerr << "damaged with seed " << seed << "\n";
    std::mt19937 random(seed);
    testing::TestGame t(commands + std::string(200, '\n'));
    for (const char* ext : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"})
      fs::copy_file(QUORL_GAMES "/demo/DEMO" + std::string(ext),
                    t.dir.path() / ("DEMO" + std::string(ext)));
    for (const char* ext : {".DA2", ".DA3", ".DA4", ".DA5"})
      Damage(t.dir.path() / ("DEMO" + std::string(ext)), random, 200);
    t.g.BaseName = "DEMO";
    try {
      LoadGame(t.g);
      t.g.state.PlayStarted = true;
      LookAround(t.g);
      std::istringstream lines(commands);
      std::string line;
      while (std::getline(lines, line)) {
        RunInputLine(t.g, line);
        if (t.g.state.PlayerDead || t.g.state.GameWon || t.g.state.GameEnded) break;
      }
    } catch (const InputEnded&) {
      // Deep containers of damaged data can page past the scripted input.
    } catch (const std::exception& e) {
      ADD_FAILURE() << "seed " << seed << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace quorl
