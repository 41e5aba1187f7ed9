// The shared accessors of the world.
#include "world/world.hpp"

namespace quorl {

int16_t World::LocationOf(int n) const {
  if (IsNoun(n)) return NounRec(n).location;
  if (IsCreature(n)) return CreatureRec(n).location;
  return 0;
}

std::string World::NameOf(int n) const {
  if (IsRoom(n)) return RoomRec(n).name;
  if (IsNoun(n)) return NounRec(n).name;
  if (IsCreature(n)) return CreatureRec(n).name;
  return "";
}

}  // namespace quorl
