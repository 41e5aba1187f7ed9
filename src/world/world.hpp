// The data of a game in play: what its file set holds, with the indexes the loader builds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "format/game_data.hpp"
#include "world/word_index.hpp"

namespace quorl {

// A record as it stood, with its index in its vector.
template <class Record>
struct KeptRecord {
  int16_t index;
  Record record;
  bool operator==(const KeptRecord&) const = default;
};
template <class Record>
using KeptRecords = std::vector<KeptRecord<Record>>;
// Records as they stood, of each kind.
using RecordsKept = std::tuple<KeptRecords<Room>, KeptRecords<Noun>, KeptRecords<Creature>>;

// The records handed out for a change since the undo levels last looked at them: no other
// record can differ from what it was then. When asked, each keeps a copy of itself as it was
// when first handed out, which is all the undo levels need of the records. A world copied or
// put in place whole counts as changed throughout, its records' earlier forms unknown. The
// marks are no part of the world: any two compare equal.
class ChangedRecords {
 public:
  ChangedRecords() = default;
  // A copy of a world (a saved game's scratch copy) keeps no earlier forms of its records:
  // only the world in play does, for its undo levels.
  ChangedRecords(const ChangedRecords&) : all_(true) {}
  ChangedRecords& operator=(const ChangedRecords&) {
    Clear();
    all_ = true;
    return *this;
  }
  // n is a room, noun or creature number; true on its first mark since Clear.
  bool Mark(int n) {
    auto i = static_cast<std::size_t>(n);
    if (i >= marked_.size() || marked_[i]) return false;
    marked_[i] = true;
    list_.push_back(static_cast<int16_t>(n));
    return true;
  }
  bool All() const { return all_; }
  // The marked numbers, in the order of their first mark.
  const std::vector<int16_t>& List() const { return list_; }
  void Clear();
  bool operator==(const ChangedRecords&) const { return true; }

  // The records as they were when first marked, kept only when asked for.
  void KeepBefore(bool keep) { keep_before_ = keep; }
  bool KeepsBefore() const { return keep_before_; }
  RecordsKept before;
  template <class Record>
  KeptRecords<Record>& Before() {
    return std::get<KeptRecords<Record>>(before);
  }

 private:
  std::array<bool, kMaxCreature + 1> marked_{};
  std::vector<int16_t> list_;
  bool all_ = false;
  bool keep_before_ = false;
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

  // A record handed out for a change is marked as changed; one only read is not.
  using GameData::CreatureRec;
  using GameData::NounRec;
  using GameData::RoomRec;
  Room& RoomRec(int n) {
    Room& r = GameData::RoomRec(n);
    if (changed.Mark(n) && changed.KeepsBefore())
      changed.Before<Room>().push_back({static_cast<int16_t>(n), r});
    return r;
  }
  Noun& NounRec(int n) {
    Noun& r = GameData::NounRec(n);
    if (changed.Mark(n) && changed.KeepsBefore())
      changed.Before<Noun>().push_back({static_cast<int16_t>(n - kFirstNoun), r});
    return r;
  }
  Creature& CreatureRec(int n) {
    Creature& r = GameData::CreatureRec(n);
    if (changed.Mark(n) && changed.KeepsBefore())
      changed.Before<Creature>().push_back({static_cast<int16_t>(n - kFirstCreature), r});
    return r;
  }
  // Puts the records and values of other in place through the accessors above, as a restore
  // does: the world stays this one, with its records marked where they change.
  void TakeRecordsOf(World&& other);
  ChangedRecords changed;

  bool operator==(const World&) const = default;
};

}  // namespace quorl
