// The shared accessors of the world.
#include "world/world.hpp"

namespace quorl {

void ChangedRecords::Clear() {
  for (int16_t n : list_) marked_[static_cast<std::size_t>(n)] = false;
  list_.clear();
  all_ = false;
}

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

World::ScoringThings World::ListScoringThings() const {
  ScoringThings scoring;
  for (int r = kFirstRoom; r <= LastRoom; ++r)
    if (RoomRec(r).points != 0) scoring.rooms.push_back(static_cast<int16_t>(r));
  for (int n = kFirstNoun; n <= LastNoun; ++n)
    if (NounRec(n).points != 0) scoring.nouns.push_back(static_cast<int16_t>(n));
  for (int c = kFirstCreature; c <= LastCreature; ++c)
    if (CreatureRec(c).points != 0) scoring.creatures.push_back(static_cast<int16_t>(c));
  scoring.listed = true;
  return scoring;
}

void World::BuildIndexes() {
  words.Build(*this);
  scoring = ListScoringThings();
}

}  // namespace quorl
