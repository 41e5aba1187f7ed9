// Undo and redo levels.
#include "world/undo_history.hpp"

#include "world/game.hpp"

namespace quorl {

namespace {

std::size_t TextBytes(const std::string& text) {
  // A short text lives inside the string itself; a longer one holds a block of its own.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t RecordBytes(const Room& r) {
  return sizeof r + TextBytes(r.name) + TextBytes(r.local_verb) + TextBytes(r.local_verb_words);
}

std::size_t RecordBytes(const Noun& n) {
  return sizeof n + TextBytes(n.name) + TextBytes(n.short_descr) + TextBytes(n.adjective) +
         TextBytes(n.position) + TextBytes(n.synonyms);
}

std::size_t RecordBytes(const Creature& c) {
  return sizeof c + TextBytes(c.name) + TextBytes(c.short_descr) + TextBytes(c.adjective) +
         TextBytes(c.synonyms);
}

template <class Record>
std::size_t RecordsBytes(const std::vector<Record>& records) {
  std::size_t bytes = (records.capacity() - records.size()) * sizeof(Record);
  for (const Record& r : records) bytes += RecordBytes(r);
  return bytes;
}

}  // namespace

void TakeSnapshot(const Game& g, Snapshot& s) {
  s.rooms = g.world.rooms;
  s.nouns = g.world.nouns;
  s.creatures = g.world.creatures;
  s.TreasureRoom = g.world.TreasureRoom;
  s.MaxScore = g.world.MaxScore;
  s.state = g.state;
  s.random = g.platform.random;
  s.FirstVisit = g.FirstVisit;
  s.PronounReferent = g.sentence.PronounReferent;
  s.PronounAdjective = g.sentence.PronounAdjective;
}

Snapshot TakeSnapshot(const Game& g) {
  Snapshot s;
  TakeSnapshot(g, s);
  return s;
}

bool MatchesSnapshot(const Game& g, const Snapshot& s) {
  GameState state = g.state;
  state.PreviousCommand = s.state.PreviousCommand;
  return g.world.rooms == s.rooms && g.world.nouns == s.nouns && g.world.creatures == s.creatures &&
         g.world.TreasureRoom == s.TreasureRoom && g.world.MaxScore == s.MaxScore &&
         state == s.state && g.platform.random == s.random && g.FirstVisit == s.FirstVisit &&
         g.sentence.PronounReferent == s.PronounReferent &&
         g.sentence.PronounAdjective == s.PronounAdjective;
}

void ApplySnapshot(Game& g, const Snapshot& s) {
  g.world.rooms = s.rooms;
  g.world.nouns = s.nouns;
  g.world.creatures = s.creatures;
  g.world.TreasureRoom = s.TreasureRoom;
  g.world.MaxScore = s.MaxScore;
  g.state = s.state;
  g.platform.random = s.random;
  g.FirstVisit = s.FirstVisit;
  g.sentence.PronounReferent = s.PronounReferent;
  g.sentence.PronounAdjective = s.PronounAdjective;
}

std::size_t SnapshotBytes(const Snapshot& s) {
  return sizeof s + RecordsBytes(s.rooms) + RecordsBytes(s.nouns) + RecordsBytes(s.creatures) +
         TextBytes(s.state.PreviousCommand) + TextBytes(s.PronounReferent) +
         TextBytes(s.PronounAdjective);
}

void UndoHistory::Push(std::deque<Level>& levels, Snapshot snapshot) {
  std::size_t bytes = SnapshotBytes(snapshot);
  bytes_ += bytes;
  levels.push_back(Level{std::move(snapshot), bytes});
}

Snapshot UndoHistory::Pop(std::deque<Level>& levels) {
  Level level = std::move(levels.back());
  levels.pop_back();
  bytes_ -= level.bytes;
  return std::move(level.snapshot);
}

void UndoHistory::Trim() {
  // The oldest undo level goes first; the farthest redo level only when no undo level is left.
  while (bytes_ > budget_ && !undo_.empty()) {
    bytes_ -= undo_.front().bytes;
    spare_ = std::move(undo_.front().snapshot);
    undo_.pop_front();
  }
  while (bytes_ > budget_ && !redo_.empty()) {
    bytes_ -= redo_.front().bytes;
    redo_.pop_front();
  }
}

void UndoHistory::Record(Snapshot before) {
  while (!redo_.empty()) Pop(redo_);
  Push(undo_, std::move(before));
  Trim();
}

std::optional<Snapshot> UndoHistory::Undo(Snapshot current, int levels) {
  if (undo_.empty() || levels < 1) return std::nullopt;
  for (int i = 1; i < levels && undo_.size() > 1; ++i) {
    Snapshot skipped = Pop(undo_);
    Push(redo_, std::move(current));
    current = std::move(skipped);
  }
  Snapshot back = Pop(undo_);
  Push(redo_, std::move(current));
  Trim();
  return back;
}

std::optional<Snapshot> UndoHistory::Redo(Snapshot current) {
  if (redo_.empty()) return std::nullopt;
  Snapshot forward = Pop(redo_);
  Push(undo_, std::move(current));
  Trim();
  return forward;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

Snapshot UndoHistory::TakeSpare() {
  if (!spare_) return Snapshot{};
  Snapshot spare = std::move(*spare_);
  spare_.reset();
  return spare;
}

void UndoHistory::GiveBackSpare(Snapshot spare) {
  spare_ = std::move(spare);
}

}  // namespace quorl
