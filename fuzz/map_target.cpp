// The map target: a map record's bytes (as an autosave would carry them) read against a fixed
// game. A refused record says why; an accepted one comes back the same through its bytes, and
// its map is laid out, drawn for the text window within 80 columns, and written for the page.
#include "driver/map_json.hpp"
#include "driver/map_view.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"
#include "world/explored.hpp"
#include "world/map_layout.hpp"

namespace quorl::fuzz {

// The first byte chooses the game and the room the player stands in (the record's rooms by
// its order, or the start room); the rest is the record.
int MapTarget(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const LoadedGame& fixed = FixedGame(data[0] & 1);
  std::string error;
  std::optional<Explored> e =
      DecodeExplored(std::span<const uint8_t>(data + 1, size - 1), fixed.world, &error);
  if (!e) {
    Require(!error.empty(), "a refused map record did not say why");
    return 0;
  }
  std::optional<Explored> again = DecodeExplored(EncodeExplored(*e), fixed.world);
  Require(again && *again == *e, "a map record did not come back through its bytes");
  std::size_t pick = data[0] >> 1;
  int current = pick < e->rooms.size() ? e->rooms[pick] : fixed.state.CurrentRoom;
  MapLayout map = LayOutMap(*e, fixed.world, current);
  Require(map.rooms.size() == e->rooms.size(), "the map lost a room or made one up");
  for (const std::string& line : MapLines(map))
    Require(line.size() <= 80, "a line of the map is wider than the screen");
  MemoryGame m(fixed.files, "");
  ResetTo(m.g, fixed);
  m.g.state.CurrentRoom = static_cast<int16_t>(current);
  m.g.extras.explored = *e;
  Require(!MapJson(m.g).empty(), "the map for the page is empty");
  return 0;
}

}  // namespace quorl::fuzz
