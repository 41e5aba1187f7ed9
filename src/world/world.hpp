// The data of a game in play: what its file set holds, with the indexes the loader builds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "format/game_data.hpp"
#include "world/word_index.hpp"

namespace quorl {

// The records handed out for a change since the undo levels last looked at them: no other
// record can differ from what the levels hold. A world copied or put in place whole counts as
// changed throughout. The marks are no part of the world: any two compare equal.
class ChangedRecords {
 public:
  ChangedRecords() = default;
  ChangedRecords(const ChangedRecords&) : all_(true) {}
  ChangedRecords& operator=(const ChangedRecords&) {
    all_ = true;
    return *this;
  }
  // n is a room, noun or creature number.
  void Mark(int n) {
    auto i = static_cast<std::size_t>(n);
    if (i < marked_.size() && !marked_[i]) {
      marked_[i] = true;
      list_.push_back(static_cast<int16_t>(n));
    }
  }
  bool All() const { return all_; }
  // The marked numbers, in the order of their first mark.
  const std::vector<int16_t>& List() const { return list_; }
  void Clear();
  bool operator==(const ChangedRecords&) const { return true; }

 private:
  std::array<bool, kMaxCreature + 1> marked_{};
  std::vector<int16_t> list_;
  bool all_ = false;
};

struct World : GameData {
  // The words of the things and the verb synonyms, built by the loader.
  WordIndex words;
  // The rooms, nouns and creatures that carry points, listed by the loader (points never
  // change in play), so that the score at every prompt looks at them alone.
  struct ScoringThings {
    bool listed = false;
    std::vector<int16_t> rooms, nouns, creatures;
    bool operator==(const ScoringThings&) const = default;
  } scoring;
  ScoringThings ListScoringThings() const;
  // Builds the word index and the list of scoring things from the records just read.
  void BuildIndexes();

  // The location of a noun or creature; 0 for any other number.
  int16_t LocationOf(int n) const;
  // The name of a room, noun or creature; the empty text for any other number.
  std::string NameOf(int n) const;

  // A record handed out for a change is marked as changed; one only read is not.
  using GameData::CreatureRec;
  using GameData::NounRec;
  using GameData::RoomRec;
  Room& RoomRec(int n) {
    changed.Mark(n);
    return GameData::RoomRec(n);
  }
  Noun& NounRec(int n) {
    changed.Mark(n);
    return GameData::NounRec(n);
  }
  Creature& CreatureRec(int n) {
    changed.Mark(n);
    return GameData::CreatureRec(n);
  }
  ChangedRecords changed;

  bool operator==(const World&) const = default;
};

}  // namespace quorl
