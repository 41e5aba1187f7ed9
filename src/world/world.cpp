// The shared accessors of the world.
#include "world/world.hpp"

#include <utility>

namespace quorl {

void ChangedRecords::Clear() {
  for (int16_t n : list_) marked_[static_cast<std::size_t>(n)] = false;
  list_.clear();
  rooms_before.clear();
  nouns_before.clear();
  creatures_before.clear();
  all_ = false;
}

void World::TakeRecordsOf(World&& other) {
  for (int r = 0; r < static_cast<int>(rooms.size()) && r < static_cast<int>(other.rooms.size());
       ++r)
    if (rooms[static_cast<std::size_t>(r)] != other.rooms[static_cast<std::size_t>(r)])
      RoomRec(r) = std::move(other.rooms[static_cast<std::size_t>(r)]);
  for (std::size_t i = 0; i < nouns.size() && i < other.nouns.size(); ++i)
    if (nouns[i] != other.nouns[i])
      NounRec(kFirstNoun + static_cast<int>(i)) = std::move(other.nouns[i]);
  for (std::size_t i = 0; i < creatures.size() && i < other.creatures.size(); ++i)
    if (creatures[i] != other.creatures[i])
      CreatureRec(kFirstCreature + static_cast<int>(i)) = std::move(other.creatures[i]);
  TreasureRoom = other.TreasureRoom;
  MaxScore = other.MaxScore;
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
