// Movement.
#include "verbs/movement.hpp"

#include "text/text.hpp"
#include "world/description_texts.hpp"
#include "world/location.hpp"

namespace quorl {

// Changes CurrentRoom by a direction, a special passage or a magic word. DoGo uses the direction's
// index to read an exit value from the room, while DoMagicWord goes through UseSpecialPassage.
// MoveFollowers runs before CurrentRoom is overwritten, since it needs the old room.
int ExitIndex(const std::string& direction) {
  static const char* kOrder[] = {"NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
                                 "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};
  for (int i = 0; i < kExitCount; ++i)
    if (direction == kOrder[i]) return i;
  return -1;
}

void DoGo(Game& g, const std::string& direction) {
  const World& w = g.world;
  GameState& s = g.state;
  int index = ExitIndex(direction);
  int value = index < 0 ? 0 : w.RoomRec(s.CurrentRoom).exits[static_cast<std::size_t>(index)];
  // Values above 1000 stand for messages, not rooms: 1007 shows message 7, and the player stays
  // where he is.
  if (value > 1000) {
    ShowText(g, "MESSAGE", value - 1000);
    return;
  }
  if (!w.IsRoom(value)) {
    if (direction == "ENTER")
      g.out.WriteLine("There's nothing to enter here!");
    else if (direction == "EXIT")
      g.out.WriteLine("Exiting doesn't seem appropriate just now.");
    else
      g.out.WriteLine("You can't go ", LowerCased(direction), " from here!");
    return;
  }
  int blocker = 0;
  // With several hostile creatures in the room, the last one found is the one named. Without light
  // none of them blocks the way.
  for (int c = kFirstCreature; c <= w.LastCreature; ++c)
    if (w.CreatureRec(c).location == s.CurrentRoom && w.CreatureRec(c).hostile) blocker = c;
  if (HasLight(g) && blocker != 0) {
    g.out.WriteLine("The ", LowerCased(w.CreatureRec(blocker).name),
                    " blocks your way and will not let you leave!");
    return;
  }
  MoveFollowers(g, s.CurrentRoom, value);
  s.CurrentRoom = static_cast<int16_t>(value);
}

void UseSpecialPassage(Game& g, int room) {
  const DescrRef& special = g.world.refs.At(TextKind::Special, room);
  if (special.first >= 1 && special.count >= 1) ShowText(g, "SPECIAL", room);
  MoveFollowers(g, g.state.CurrentRoom, room);
  g.state.CurrentRoom = static_cast<int16_t>(room);
  // The room counts as new even if the player has been there before. DoGo leaves this flag alone.
  g.world.RoomRec(room).visited = false;
}

void DoMagicWord(Game& g) {
  const Room& room = g.world.RoomRec(g.state.CurrentRoom);
  // A passage_key of 0 marks a passage that needs no thing to open it; with a key set, the word
  // has no effect.
  if (room.passage_key == 0 && room.passage_room != 0 && g.world.IsRoom(room.passage_room)) {
    UseSpecialPassage(g, room.passage_room);
    return;
  }
  g.out.WriteLine("\"", TrimmedUpper(g.sentence.TypedVerb),
                  "\" is a great word, but it doesn't seems to", " have any effect here.");
}

bool PassageRule(const Game& g, int n) {
  const Room& room = g.world.RoomRec(g.state.CurrentRoom);
  if (n != room.passage_key || room.passage_room == 0) return false;
  int16_t loc = EffectiveLocation(g, n);
  return loc == g.state.CurrentRoom || loc == LOC_CARRIED;
}

}  // namespace quorl
