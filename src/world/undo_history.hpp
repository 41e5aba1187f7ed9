// The player's undo and redo levels: snapshots of everything a turn can change, kept within a
// memory budget by dropping the oldest.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "format/records.hpp"
#include "platform/clock.hpp"
#include "world/game_state.hpp"

namespace quorl {

struct Game;

// The world and the state as they stand, the random numbers' position included, so that the
// same command after an undo gives the same result.
struct Snapshot {
  std::vector<Room> rooms;
  std::vector<Noun> nouns;
  std::vector<Creature> creatures;
  int16_t TreasureRoom = 0;
  int16_t MaxScore = 0;
  GameState state;
  Random random{0};
  bool FirstVisit = false;
  std::string PronounReferent;
  std::string PronounAdjective;

  bool operator==(const Snapshot&) const = default;
};

Snapshot TakeSnapshot(const Game& g);
// The same into a snapshot already made, whose memory it reuses (no allocation when the
// world's texts fit where the old ones stood).
void TakeSnapshot(const Game& g, Snapshot& into);
// The game stands as the snapshot holds it, what AGAIN repeats (PreviousCommand) aside; read in
// place, without a copy.
bool MatchesSnapshot(const Game& g, const Snapshot& snapshot);
void ApplySnapshot(Game& g, const Snapshot& snapshot);
// The memory a snapshot holds, its texts included.
std::size_t SnapshotBytes(const Snapshot& snapshot);

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
  explicit UndoHistory(std::size_t budget = kDefaultBudget) : budget_(budget) {}

  // The state before a line that changed the game: a new undo level. What was undone can no
  // longer be redone.
  void Record(Snapshot before);
  // Goes back up to levels lines from current: the state to put in place, or nothing when
  // there is no level. current becomes the first redo level.
  std::optional<Snapshot> Undo(Snapshot current, int levels = 1);
  std::optional<Snapshot> Redo(Snapshot current);
  void Clear();

  // A snapshot to take the next one into: the last level the budget dropped, kept so that
  // its memory serves again, or a new one.
  Snapshot TakeSpare();
  void GiveBackSpare(Snapshot spare);

  std::size_t UndoLevels() const { return undo_.size(); }
  std::size_t RedoLevels() const { return redo_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Level {
    Snapshot snapshot;
    std::size_t bytes;
  };
  void Push(std::deque<Level>& levels, Snapshot snapshot);
  Snapshot Pop(std::deque<Level>& levels);
  void Trim();

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::deque<Level> undo_;  // the newest at the back
  std::deque<Level> redo_;  // the next to redo at the back
  std::optional<Snapshot> spare_;
};

}  // namespace quorl
