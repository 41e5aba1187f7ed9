// The player's undo and redo levels, kept within a memory budget by dropping the oldest. The
// history keeps a copy of the game's values and texts as the newest level leaves it, and the
// world's marks keep the earlier forms of the records a line changes; each level holds only
// what differs from the state next to it (the records, values and texts a line changed, and
// the random numbers' position), as they stood on its own side of the line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/records.hpp"
#include "platform/clock.hpp"
#include "world/game_state.hpp"
#include "world/level_stack.hpp"
#include "world/state_parts.hpp"
#include "world/world.hpp"

namespace quorl {

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
  // Undo and redo levels together: more than a player takes back, and a long session's history
  // stays a few tens of kilobytes.
  static constexpr std::size_t kMaxLevels = 1000;
  // The texts a level can hold, in the order of the walk over them.
  static constexpr std::size_t kTextCount = kStateTextCount;
  static_assert(kTextCount <= 64, "a level tells the texts it holds in 64 bits");
  explicit UndoHistory(std::size_t budget = kDefaultBudget) : budget_(budget) {}

  // Around what the player does to the game (a line, a restore, the quit key): Begin before,
  // Commit after. Commit makes what changed since the last level an undo level, and says
  // whether it did: a change of what AGAIN repeats (PreviousCommand) alone makes none, unless
  // always. What was undone can then no longer be redone, unless the line ended the game by
  // quitting (quit): such a level keeps the levels to redo, and taking it back leaves them
  // as they were (it is then no level to redo).
  void Begin(Game& g);
  bool Commit(Game& g, bool always = false, bool quit = false);
  // Goes back up to levels levels, or forward up to levels levels (one at least), in the game:
  // false when there is no level. No redo while a quit stands before the levels to redo.
  bool Undo(Game& g, int levels = 1);
  bool Redo(Game& g, int levels = 1);

  void Clear();
  // Clears the levels and forgets the copy of the game, for a game whose records were put in
  // place without the marks.
  void Forget();

  // An undo level as the autosave keeps it: the game on the level's side of its line, where
  // it differs from the state next to it.
  struct Image {
    RecordsKept records;                                 // indexed as in the world's vectors
    std::vector<std::pair<uint16_t, uint8_t>> values;    // a ValueImage's slot and byte, by slot
    std::vector<std::pair<uint8_t, std::string>> texts;  // a TextImage's slot and text
    std::optional<Random::Position> random;
  };
  // The newest undo levels (at most most of them), the oldest first.
  std::vector<Image> UndoImages(Game& g, std::size_t most);
  // Starts the history afresh with these undo levels (the oldest first) behind the game as it
  // stands. The images are checked against the game's world; then every state they lead back
  // to must pass check, else the history is left empty. False when the images were refused.
  template <class Check>
  bool PutUndoImages(Game& g, std::vector<Image> images, Check&& check) {
    if (!TakeImages(g, std::move(images))) return false;
    std::size_t n = undo_.size();
    bool good = true;
    for (std::size_t i = 0; i < n && good; ++i) {
      Step(undo_, redo_, g);
      good = check(g);
    }
    while (!redo_.empty()) Step(redo_, undo_, g);
    if (!good) Forget();
    since_level_ = false;
    return good;
  }

  std::size_t UndoLevels() const { return undo_.size(); }
  std::size_t RedoLevels() const { return redo_.size(); }
  // The levels' memory and that of the copy of the game, texts included.
  std::size_t Bytes() const { return undo_.Bytes() + redo_.Bytes() + copy_bytes_; }

 private:
  struct Value {
    uint16_t slot;  // the byte's place in the values, in the order of ValueBytes
    uint8_t value;
  };
  struct Texts {
    std::array<std::string, kTextCount> text;
    uint64_t held = 0;  // a bit for each text the level holds
    bool Holds(std::size_t slot) const { return (held >> slot & 1) != 0; }
  };
  // A level spread out, to be gathered, merged and exchanged.
  struct Level {
    RecordsKept records;
    std::vector<Value> values;  // by slot
    // Kept between levels with their memory, so that a line's texts are copied, not made.
    Texts texts;
    std::optional<Random::Position> random;
  };
  // The records a level holds beside its packed values, texts and random position, when any
  // changed.
  struct LevelRecords {
    RecordsKept records;
    std::size_t bytes = 0;
  };
  using Levels = LevelStack<LevelRecords>;
  // Moves the level onto the levels (the level is left empty, its lists' memory kept) and
  // back.
  void Push(Levels& levels, Level& level);
  void Pop(Levels& levels, Level& level);
  static void Empty(Level& level);

  void Step(Levels& from, Levels& to, Game& g);
  bool TakeImages(Game& g, std::vector<Image> images);
  void DropRedo();
  void Trim();
  // Brings the copy up to the game. What the game changed since without a level of its own
  // joins the levels on either side, so that each still leads to the state it stood for.
  void Sync(Game& g);
  // What changed in the game without a level of its own, into the nearest level of each side.
  void JoinNeighbours(const Level& changes);
  void TakeCopy(Game& g);
  // The copy stands for this game's world, and its marks know their records' earlier forms.
  bool SameWorld(const Game& g) const;

  std::size_t budget_;
  Levels undo_;  // the newest last
  Levels redo_;  // the next to redo last
  // A level's packed bytes, as they are made or taken apart.
  std::string packed_;
  // The copy is the game as a level (or Commit without one) left it: what the game changed
  // since then joins the next level. Not so after an undo or a redo, which are levels of
  // their own.
  bool since_level_ = false;
  // The newest undo level ended the game by quitting, and the levels to redo lead on from
  // the state before it.
  bool redo_under_quit_ = false;
  // The random numbers' seed that levels need not write: the one they nearly all share.
  std::optional<uint32_t> seed_;
  // Where a level is gathered or taken apart, so that its lists' memory serves again.
  Level scratch_;
  Level other_;
  // The game as the newest level leaves it, once taken: all but its records.
  std::unique_ptr<Snapshot> copy_;
  std::array<std::size_t, kStateRecordParts> sizes_{};  // of the world's records of each kind
  std::size_t copy_bytes_ = 0;
};

}  // namespace quorl
