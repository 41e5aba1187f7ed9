// Undo and redo levels.
#include "world/undo_history.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "world/game.hpp"

namespace quorl {

namespace {

std::size_t TextBytes(const std::string& text) {
  // A short text lives inside the string itself; a longer one holds a block of its own.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t TextsBytes(const Room& r) {
  return TextBytes(r.name) + TextBytes(r.local_verb) + TextBytes(r.local_verb_words);
}

std::size_t TextsBytes(const Noun& n) {
  return TextBytes(n.name) + TextBytes(n.short_descr) + TextBytes(n.adjective) +
         TextBytes(n.position) + TextBytes(n.synonyms);
}

std::size_t TextsBytes(const Creature& c) {
  return TextBytes(c.name) + TextBytes(c.short_descr) + TextBytes(c.adjective) +
         TextBytes(c.synonyms);
}

template <class Record>
std::size_t RecordsBytes(const std::vector<Record>& records) {
  std::size_t bytes = records.capacity() * sizeof(Record);
  for (const Record& r : records) bytes += TextsBytes(r);
  return bytes;
}

// The same of the changed records of a level.
template <class Change>
std::size_t ChangesBytes(const std::vector<Change>& changes) {
  std::size_t bytes = changes.capacity() * sizeof(Change);
  for (const Change& c : changes) bytes += TextsBytes(c.record);
  return bytes;
}

// What a level holds, where it stands: in the game or in a snapshot.
struct Parts {
  std::vector<Room>& rooms;
  std::vector<Noun>& nouns;
  std::vector<Creature>& creatures;
  int16_t& TreasureRoom;
  int16_t& MaxScore;
  GameState& state;
  Random& random;
  bool& FirstVisit;
  std::string& PronounReferent;
  std::string& PronounAdjective;
};

Parts PartsOf(Game& g) {
  return {g.world.rooms,
          g.world.nouns,
          g.world.creatures,
          g.world.TreasureRoom,
          g.world.MaxScore,
          g.state,
          g.platform.random,
          g.FirstVisit,
          g.sentence.PronounReferent,
          g.sentence.PronounAdjective};
}

Parts PartsOf(Snapshot& s) {
  return {s.rooms, s.nouns,  s.creatures,  s.TreasureRoom,    s.MaxScore,
          s.state, s.random, s.FirstVisit, s.PronounReferent, s.PronounAdjective};
}

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

// One walk over the numbers and yes/no values of the parts, the same in each: f sees the value
// of every part at once, a table of them (the flags, counters, variables) as one. A value left
// out here would not be taken back.
template <class F, class... P>
void ForEachValue(F&& f, P&... p) {
  f(p.TreasureRoom...);
  f(p.MaxScore...);
  f(p.FirstVisit...);
  f(p.state.CurrentRoom...);
  f(p.state.PreviousRoom...);
  f(p.state.LifeNumber...);
  f(p.state.TurnCount...);
  f(p.state.SaveCount...);
  f(p.state.RestoreCount...);
  f(p.state.AwardedPoints...);
  f(p.state.CarriedCount...);
  f(p.state.WornCount...);
  f(p.state.Verbose...);
  f(p.state.PlayerDead...);
  f(p.state.GameWon...);
  f(p.state.GameEnded...);
  f(p.state.Flags...);
  f(p.state.Counters...);
  f(p.state.Variables...);
  f(p.state.NumberEntered...);
  f(p.state.AnswerMatched...);
  f(p.state.FirstTurnPending...);
  f(p.state.PlayStarted...);
}

// The texts, what AGAIN repeats first.
template <class F, class... P>
void ForEachText(F&& f, P&... p) {
  f(p.state.PreviousCommand...);
  f(p.PronounReferent...);
  f(p.PronounAdjective...);
}

template <class Change>
bool Holds(const std::vector<Change>& changes, std::size_t index) {
  return std::any_of(changes.begin(), changes.end(),
                     [&](const Change& c) { return static_cast<std::size_t>(c.index) == index; });
}

// When the record differs from the copy's: the copy's goes into the level (unless the level
// holds that record already) and the copy takes the game's.
template <class Record, class Change>
bool GatherRecord(const std::vector<Record>& game, std::vector<Record>& copy, std::size_t i,
                  std::vector<Change>& changes, std::size_t& copy_bytes) {
  if (i >= game.size() || game[i] == copy[i]) return false;
  copy_bytes -= TextsBytes(copy[i]);
  if (Holds(changes, i))
    copy[i] = game[i];
  else {
    changes.push_back({static_cast<int16_t>(i), std::move(copy[i])});
    copy[i] = game[i];
  }
  copy_bytes += TextsBytes(copy[i]);
  return true;
}

// Adds to the level what differs between the game and the copy, as the copy holds it (what the
// level holds already stays), and brings the copy up to the game. Only the marked records can
// differ. True when anything differed but what AGAIN repeats.
template <class Level>
bool Gather(Parts game, Parts copy, ChangedRecords& marks, Level& level, std::size_t& copy_bytes) {
  // Most often, as after a level, nothing changed at all: seen at a glance.
  if (!marks.All() && marks.List().empty() && game.state == copy.state &&
      game.TreasureRoom == copy.TreasureRoom && game.MaxScore == copy.MaxScore &&
      game.FirstVisit == copy.FirstVisit && game.PronounReferent == copy.PronounReferent &&
      game.PronounAdjective == copy.PronounAdjective && game.random.At() == copy.random.At())
    return false;
  bool changed = false;
  auto record = [&](std::size_t n) {
    if (n < static_cast<std::size_t>(kFirstNoun))
      changed |= GatherRecord(game.rooms, copy.rooms, n, level.rooms, copy_bytes);
    else if (n < static_cast<std::size_t>(kFirstCreature))
      changed |= GatherRecord(game.nouns, copy.nouns, n - kFirstNoun, level.nouns, copy_bytes);
    else
      changed |= GatherRecord(game.creatures, copy.creatures, n - kFirstCreature, level.creatures,
                              copy_bytes);
  };
  if (marks.All()) {
    for (std::size_t r = 0; r < game.rooms.size(); ++r) record(r);
    for (std::size_t n = 0; n < game.nouns.size(); ++n) record(n + kFirstNoun);
    for (std::size_t c = 0; c < game.creatures.size(); ++c) record(c + kFirstCreature);
  } else {
    for (int16_t n : marks.List()) record(static_cast<std::size_t>(n));
  }
  marks.Clear();

  uint16_t slot = 0;
  bool values_changed = false;
  auto value = [&](auto& now, auto& was) {
    if (now != was) {
      values_changed = true;
      bool held = std::any_of(level.values.begin(), level.values.end(),
                              [&](const auto& v) { return v.slot == slot; });
      if (!held) level.values.push_back({slot, static_cast<int16_t>(was)});
      was = now;
    }
    ++slot;
  };
  ForEachValue(
      [&](auto& now, auto& was) {
        if constexpr (kIsArray<std::remove_reference_t<decltype(now)>>) {
          if (now == was)
            slot = static_cast<uint16_t>(slot + now.size());
          else
            for (std::size_t i = 0; i < now.size(); ++i) value(now[i], was[i]);
        } else {
          value(now, was);
        }
      },
      game, copy);
  if (values_changed) {
    std::sort(level.values.begin(), level.values.end(),
              [](const auto& a, const auto& b) { return a.slot < b.slot; });
    changed = true;
  }

  uint8_t text_slot = 0;
  ForEachText(
      [&](std::string& now, std::string& was) {
        if (now != was) {
          if (text_slot > 0) changed = true;
          bool held = std::any_of(level.texts.begin(), level.texts.end(),
                                  [&](const auto& t) { return t.slot == text_slot; });
          copy_bytes -= TextBytes(was);
          if (held)
            was = now;
          else {
            level.texts.push_back({text_slot, std::move(was)});
            was = now;
          }
          copy_bytes += TextBytes(was);
        }
        ++text_slot;
      },
      game, copy);

  if (game.random.At() != copy.random.At()) {
    if (!level.random) level.random = copy.random.At();
    copy.random = game.random;
    changed = true;
  }
  return changed;
}

// Everything the first level holds that the second does not, copied into it.
template <class Level>
void Merge(const Level& from, Level& into) {
  auto records = [](const auto& source, auto& target) {
    for (const auto& c : source)
      if (!Holds(target, static_cast<std::size_t>(c.index))) target.push_back(c);
  };
  records(from.rooms, into.rooms);
  records(from.nouns, into.nouns);
  records(from.creatures, into.creatures);
  for (const auto& v : from.values)
    if (std::none_of(into.values.begin(), into.values.end(),
                     [&](const auto& w) { return w.slot == v.slot; }))
      into.values.push_back(v);
  std::sort(into.values.begin(), into.values.end(),
            [](const auto& a, const auto& b) { return a.slot < b.slot; });
  for (const auto& t : from.texts)
    if (std::none_of(into.texts.begin(), into.texts.end(),
                     [&](const auto& u) { return u.slot == t.slot; }))
      into.texts.push_back(t);
  if (from.random && !into.random) into.random = from.random;
}

void SwapWhole(Snapshot& whole, Parts target) {
  using std::swap;
  swap(whole.rooms, target.rooms);
  swap(whole.nouns, target.nouns);
  swap(whole.creatures, target.creatures);
  swap(whole.TreasureRoom, target.TreasureRoom);
  swap(whole.MaxScore, target.MaxScore);
  swap(whole.state, target.state);
  swap(whole.random, target.random);
  swap(whole.FirstVisit, target.FirstVisit);
  swap(whole.PronounReferent, target.PronounReferent);
  swap(whole.PronounAdjective, target.PronounAdjective);
}

// Puts the level's side in place in the target, and leaves in the level what it replaced: the
// level of the way back.
template <class Level>
void Exchange(Level& level, Parts target) {
  if (level.whole) {
    SwapWhole(*level.whole, target);
    return;
  }
  for (auto& c : level.rooms) std::swap(target.rooms[static_cast<std::size_t>(c.index)], c.record);
  for (auto& c : level.nouns) std::swap(target.nouns[static_cast<std::size_t>(c.index)], c.record);
  for (auto& c : level.creatures)
    std::swap(target.creatures[static_cast<std::size_t>(c.index)], c.record);
  auto next = level.values.begin();
  uint16_t slot = 0;
  auto value = [&](auto& v) {
    if (next != level.values.end() && next->slot == slot) {
      int16_t was = static_cast<int16_t>(v);
      v = static_cast<std::remove_reference_t<decltype(v)>>(next->value);
      next->value = was;
      ++next;
    }
    ++slot;
  };
  ForEachValue(
      [&](auto& v) {
        if constexpr (kIsArray<std::remove_reference_t<decltype(v)>>) {
          for (auto& element : v) value(element);
        } else {
          value(v);
        }
      },
      target);
  uint8_t text_slot = 0;
  ForEachText(
      [&](std::string& text) {
        for (auto& t : level.texts)
          if (t.slot == text_slot) std::swap(text, t.text);
        ++text_slot;
      },
      target);
  if (level.random) {
    Random::Position was = target.random.At();
    target.random.MoveTo(*level.random);
    level.random = was;
  }
}

// After the exchange of a level in the game: the copy takes what changed.
template <class Level>
void FollowInCopy(const Level& level, Parts game, Parts copy, std::size_t& copy_bytes) {
  auto records = [&](const auto& changes, const auto& from, auto& to) {
    for (const auto& c : changes) {
      auto i = static_cast<std::size_t>(c.index);
      copy_bytes -= TextsBytes(to[i]);
      to[i] = from[i];
      copy_bytes += TextsBytes(to[i]);
    }
  };
  records(level.rooms, game.rooms, copy.rooms);
  records(level.nouns, game.nouns, copy.nouns);
  records(level.creatures, game.creatures, copy.creatures);
  ForEachValue([](auto& from, auto& to) { to = from; }, game, copy);
  ForEachText(
      [&](std::string& from, std::string& to) {
        copy_bytes -= TextBytes(to);
        to = from;
        copy_bytes += TextBytes(to);
      },
      game, copy);
  if (level.random) copy.random = game.random;
}

}  // namespace

Snapshot TakeSnapshot(const Game& g) {
  Snapshot s;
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
  return s;
}

std::size_t SnapshotBytes(const Snapshot& s) {
  return sizeof s + RecordsBytes(s.rooms) + RecordsBytes(s.nouns) + RecordsBytes(s.creatures) +
         TextBytes(s.state.PreviousCommand) + TextBytes(s.PronounReferent) +
         TextBytes(s.PronounAdjective);
}

namespace {

// The packed form: a tag byte, then the entry's bytes as the machine holds them (the levels
// never leave the process).
enum PackTag : char { kValueTag, kTextTag, kRandomTag };

template <class T>
void Put(std::string& into, const T& value) {
  into.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Take(const std::string& from, std::size_t& at) {
  T value;
  std::memcpy(&value, from.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

}  // namespace

UndoHistory::Kept UndoHistory::Pack(Level& level) {
  Kept kept;
  kept.whole = std::move(level.whole);
  if (!level.rooms.empty() || !level.nouns.empty() || !level.creatures.empty()) {
    kept.records = std::make_unique<Records>();
    kept.records->rooms = std::move(level.rooms);
    kept.records->nouns = std::move(level.nouns);
    kept.records->creatures = std::move(level.creatures);
    // A level is kept long: no room to spare in its lists.
    kept.records->rooms.shrink_to_fit();
    kept.records->nouns.shrink_to_fit();
    kept.records->creatures.shrink_to_fit();
  }
  std::size_t size = level.values.size() * (1 + sizeof(Value)) +
                     (level.random ? 1 + sizeof(uint32_t) + sizeof(uint64_t) : 0);
  for (const Text& t : level.texts) size += 2 + sizeof(uint32_t) + t.text.size();
  kept.packed.reserve(size);
  for (const Value& v : level.values) {
    kept.packed.push_back(kValueTag);
    Put(kept.packed, v.slot);
    Put(kept.packed, v.value);
  }
  for (const Text& t : level.texts) {
    kept.packed.push_back(kTextTag);
    kept.packed.push_back(static_cast<char>(t.slot));
    Put(kept.packed, static_cast<uint32_t>(t.text.size()));
    kept.packed += t.text;
  }
  if (level.random) {
    kept.packed.push_back(kRandomTag);
    Put(kept.packed, level.random->seed);
    Put(kept.packed, level.random->draws);
  }
  Empty(level);
  Recount(kept);
  return kept;
}

void UndoHistory::Unpack(Kept& kept, Level& level) {
  Empty(level);
  level.whole = std::move(kept.whole);
  if (kept.records) {
    level.rooms = std::move(kept.records->rooms);
    level.nouns = std::move(kept.records->nouns);
    level.creatures = std::move(kept.records->creatures);
  }
  const std::string& p = kept.packed;
  for (std::size_t at = 0; at < p.size();) {
    char tag = p[at++];
    if (tag == kValueTag) {
      auto slot = Take<uint16_t>(p, at);
      level.values.push_back({slot, Take<int16_t>(p, at)});
    } else if (tag == kTextTag) {
      auto slot = static_cast<uint8_t>(p[at++]);
      auto size = Take<uint32_t>(p, at);
      level.texts.push_back({slot, p.substr(at, size)});
      at += size;
    } else {
      Random::Position position;
      position.seed = Take<uint32_t>(p, at);
      position.draws = Take<uint64_t>(p, at);
      level.random = position;
    }
  }
}

void UndoHistory::Recount(Kept& kept) {
  if (kept.whole) {
    kept.bytes = SnapshotBytes(*kept.whole);
    return;
  }
  kept.bytes = sizeof kept + TextBytes(kept.packed);
  if (kept.records)
    kept.bytes += sizeof(Records) + ChangesBytes(kept.records->rooms) +
                  ChangesBytes(kept.records->nouns) + ChangesBytes(kept.records->creatures);
}

void UndoHistory::Push(std::deque<Kept>& levels, Level& level) {
  levels.push_back(Pack(level));
  bytes_ += levels.back().bytes;
}

void UndoHistory::Pop(std::deque<Kept>& levels, Level& level) {
  bytes_ -= levels.back().bytes;
  Unpack(levels.back(), level);
  levels.pop_back();
}

void UndoHistory::DropRedo() {
  for (const Kept& k : redo_) bytes_ -= k.bytes;
  redo_.clear();
}

void UndoHistory::Empty(Level& level) {
  level.rooms.clear();
  level.nouns.clear();
  level.creatures.clear();
  level.values.clear();
  level.texts.clear();
  level.random.reset();
  level.whole.reset();
}

void UndoHistory::Trim() {
  // The oldest undo level goes first; the farthest redo level only when no undo level is left.
  // No level depends on either: each leads from the state next to it, nearer the game.
  while (Bytes() > budget_ && !undo_.empty()) {
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
  }
  while (Bytes() > budget_ && !redo_.empty()) {
    bytes_ -= redo_.front().bytes;
    redo_.pop_front();
  }
}

void UndoHistory::TakeCopy(const Game& g) {
  copy_ = std::make_unique<Snapshot>(TakeSnapshot(g));
  copy_bytes_ = SnapshotBytes(*copy_);
}

void UndoHistory::JoinNeighbours(const Level& changes) {
  for (std::deque<Kept>* levels : {&undo_, &redo_}) {
    if (levels->empty() || levels->back().whole) continue;
    Pop(*levels, other_);
    Merge(changes, other_);
    Push(*levels, other_);
  }
  Trim();
}

namespace {

bool SameSizes(const Snapshot& copy, const Game& g) {
  return copy.rooms.size() == g.world.rooms.size() && copy.nouns.size() == g.world.nouns.size() &&
         copy.creatures.size() == g.world.creatures.size();
}

}  // namespace

void UndoHistory::Sync(Game& g) {
  if (!copy_ || !SameSizes(*copy_, g)) {
    // Another world: nothing of the levels leads to it.
    if (copy_) Clear();
    TakeCopy(g);
    g.world.changed.Clear();
    return;
  }
  Gather(PartsOf(g), PartsOf(*copy_), g.world.changed, scratch_, copy_bytes_);
  bool any = !scratch_.rooms.empty() || !scratch_.nouns.empty() || !scratch_.creatures.empty() ||
             !scratch_.values.empty() || !scratch_.texts.empty() || scratch_.random;
  if (any) JoinNeighbours(scratch_);
  Empty(scratch_);
}

void UndoHistory::Begin(Game& g) {
  Sync(g);
}

bool UndoHistory::Commit(Game& g, bool always) {
  if (!copy_) {
    Sync(g);
    return false;
  }
  bool changed = true;
  if (SameSizes(*copy_, g)) {
    changed = Gather(PartsOf(g), PartsOf(*copy_), g.world.changed, scratch_, copy_bytes_);
  } else {
    // Another world: the level is the whole of the one before.
    scratch_.whole = std::move(copy_);
    TakeCopy(g);
    g.world.changed.Clear();
  }
  if (!changed && !always) {
    // Only what AGAIN repeats changed: the levels on either side learn what it was.
    JoinNeighbours(scratch_);
    Empty(scratch_);
    return false;
  }
  DropRedo();
  Push(undo_, scratch_);
  Trim();
  return true;
}

// The newest level of from put in place; what it replaced becomes the newest level of to.
void UndoHistory::Step(std::deque<Kept>& from, std::deque<Kept>& to, Game& g) {
  Pop(from, other_);
  Exchange(other_, PartsOf(g));
  if (other_.whole)
    TakeCopy(g);
  else
    FollowInCopy(other_, PartsOf(g), PartsOf(*copy_), copy_bytes_);
  Push(to, other_);
}

bool UndoHistory::Undo(Game& g, int levels) {
  if (undo_.empty() || levels < 1) return false;
  Sync(g);
  for (int i = 0; i < levels && !undo_.empty(); ++i) Step(undo_, redo_, g);
  Trim();
  return true;
}

bool UndoHistory::Redo(Game& g) {
  if (redo_.empty()) return false;
  Sync(g);
  Step(redo_, undo_, g);
  Trim();
  return true;
}

void UndoHistory::Record(Snapshot before) {
  DropRedo();
  Level level;
  level.whole = std::make_unique<Snapshot>(std::move(before));
  Push(undo_, level);
  Trim();
}

std::optional<Snapshot> UndoHistory::Undo(Snapshot current, int levels) {
  if (undo_.empty() || levels < 1) return std::nullopt;
  for (int i = 0; i < levels && !undo_.empty(); ++i) {
    Pop(undo_, other_);
    Exchange(other_, PartsOf(current));
    Push(redo_, other_);
  }
  Trim();
  return current;
}

std::optional<Snapshot> UndoHistory::Redo(Snapshot current) {
  if (redo_.empty()) return std::nullopt;
  Pop(redo_, other_);
  Exchange(other_, PartsOf(current));
  Push(undo_, other_);
  Trim();
  return current;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

}  // namespace quorl
