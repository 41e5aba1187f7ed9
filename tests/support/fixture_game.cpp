// Building fixture games.
#include "support/fixture_game.hpp"

#include <filesystem>

#include "game_source.hpp"

namespace quorl::testing {

// Parses the TOML text, creates the output directory if needed, writes the game there and returns
// the directory joined with the game's name.
std::string BuildFixture(const TempDir& dir, const std::string& toml, const std::string& subdir) {
  GameSource source = ParseGameSource(toml, "fixture.toml", "FIXTURE");
  std::filesystem::path out = dir.path() / subdir;
  std::filesystem::create_directories(out);
  WriteGame(source, out.string());
  return (out / source.name).string();
}

// The extra text follows the [game] keys, so lines without a header of their own still belong to
// that table.
std::string MinimalSource(const std::string& extra) {
  return "[game]\nname = \"TINY\"\nstart_room = 2\n" + extra +
         "\n[rooms.2]\nname = \"Cell\"\nroom_descr = \"A bare cell.\"\n";
}

}  // namespace quorl::testing
