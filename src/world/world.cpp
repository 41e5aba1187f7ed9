// The shared accessors of the world.
#include "world/world.hpp"

#include <utility>
#include <vector>

namespace quorl {

// Visits just the listed numbers, which Mark adds together with their marks, so the loop has to
// run before list_ is emptied. keep_before_ stays as it was set.
void ChangedRecords::Clear() {
  for (int16_t n : list_) marked_[static_cast<std::size_t>(n)] = false;
  list_.clear();
  std::apply([](auto&... kept) { (kept.clear(), ...); }, before);
  all_ = false;
}

namespace {

// Each record of from that differs from the one in place, put there through accessor (the
// record of number first + index, handed out for a change).
template <class Record, class Accessor>
void TakeChanged(std::vector<Record>& into, std::vector<Record>& from, int first,
                 Accessor accessor) {
  // Equal records never reach the accessor and so stay unmarked. For a differing one the accessor
  // marks it, and copies the old form if asked, before the assignment overwrites it. Records past
  // the end of the shorter vector are left alone.
  for (std::size_t i = 0; i < into.size() && i < from.size(); ++i)
    if (into[i] != from[i]) accessor(first + static_cast<int>(i)) = std::move(from[i]);
}

}  // namespace

void World::TakeRecordsOf(World&& other) {
  TakeChanged(rooms, other.rooms, 0, [this](int n) -> Room& { return RoomRec(n); });
  TakeChanged(nouns, other.nouns, kFirstNoun, [this](int n) -> Noun& { return NounRec(n); });
  TakeChanged(creatures, other.creatures, kFirstCreature,
              [this](int n) -> Creature& { return CreatureRec(n); });
  // These two values are plain members, so no mark tells that they changed.
  TreasureRoom = other.TreasureRoom;
  MaxScore = other.MaxScore;
}

int16_t World::LocationOf(int n) const {
  if (IsNoun(n)) return NounRec(n).location;
  if (IsCreature(n)) return CreatureRec(n).location;
  return 0;
}

// Being const, this picks the const accessors of GameData, so listing the records marks none as
// changed. Negative points count as scoring too.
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
