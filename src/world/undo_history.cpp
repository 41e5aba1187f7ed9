// Undo and redo levels.
#include "world/undo_history.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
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

// The numbers and yes/no values of the parts as bytes, in their order: a level holds those a
// line changed. The values of the state are one block without gaps between them.
std::array<std::span<uint8_t>, 4> ValueBytes(Parts p) {
  auto bytes = [](auto& value) {
    return std::span<uint8_t>(reinterpret_cast<uint8_t*>(&value), sizeof value);
  };
  return {bytes(static_cast<GameValues&>(p.state)), bytes(p.TreasureRoom), bytes(p.MaxScore),
          bytes(p.FirstVisit)};
}

bool SameValues(Parts game, Parts copy) {
  return std::memcmp(&static_cast<GameValues&>(game.state), &static_cast<GameValues&>(copy.state),
                     sizeof(GameValues)) == 0 &&
         game.TreasureRoom == copy.TreasureRoom && game.MaxScore == copy.MaxScore &&
         game.FirstVisit == copy.FirstVisit;
}

// Calls f with the place of every byte in which now differs from was: whole blocks and words at
// a time past the equal ones, as a line changes a few values of hundreds.
template <class F>
void ForEachDifferentByte(std::span<const uint8_t> now, std::span<const uint8_t> was, F&& f) {
  constexpr std::size_t kBlock = 128;
  std::size_t size = now.size();
  if (size < 8) {
    for (std::size_t i = 0; i < size; ++i)
      if (now[i] != was[i]) f(i);
    return;
  }
  for (std::size_t block = 0; block < size; block += kBlock) {
    std::size_t end = std::min(size, block + kBlock);
    if (std::memcmp(now.data() + block, was.data() + block, end - block) == 0) continue;
    std::size_t i = block;
    for (; i + 8 <= end; i += 8) {
      uint64_t a, b;
      std::memcpy(&a, now.data() + i, 8);
      std::memcpy(&b, was.data() + i, 8);
      if (a != b)
        for (std::size_t j = i; j < i + 8; ++j)
          if (now[j] != was[j]) f(j);
    }
    for (; i < end; ++i)
      if (now[i] != was[i]) f(i);
  }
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
  if (!marks.All() && marks.List().empty() && SameValues(game, copy) &&
      game.state.PreviousCommand == copy.state.PreviousCommand &&
      game.PronounReferent == copy.PronounReferent &&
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

  bool values_changed = false;
  auto now_bytes = ValueBytes(game);
  auto was_bytes = ValueBytes(copy);
  uint16_t base = 0;
  for (std::size_t part = 0; part < now_bytes.size(); ++part) {
    std::span<uint8_t> now = now_bytes[part], was = was_bytes[part];
    ForEachDifferentByte(now, was, [&](std::size_t i) {
      values_changed = true;
      auto slot = static_cast<uint16_t>(base + i);
      bool held = std::any_of(level.values.begin(), level.values.end(),
                              [&](const auto& v) { return v.slot == slot; });
      if (!held) level.values.push_back({slot, was[i]});
      was[i] = now[i];
    });
    base = static_cast<uint16_t>(base + now.size());
  }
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
  auto bytes = ValueBytes(target);
  std::size_t part = 0, base = 0;
  for (auto& v : level.values) {
    // The values are in the order of their slots.
    while (v.slot >= base + bytes[part].size()) base += bytes[part++].size();
    std::swap(bytes[part][v.slot - base], v.value);
  }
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
  auto from = ValueBytes(game);
  auto to = ValueBytes(copy);
  for (std::size_t i = 0; i < from.size(); ++i)
    std::memcpy(to[i].data(), from[i].data(), from[i].size());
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

// A level's packed form: a byte of what it holds, the values (each slot as the step from the one
// before, as a number of seven-bit groups, and the byte), the texts, then the random numbers'
// position. The levels never leave the process.
enum PackedHolds : uint8_t { kHoldsRandom = 1, kHoldsSeed = 2 };

}  // namespace

void UndoHistory::Push(Levels& levels, Level& level) {
  std::unique_ptr<Apart> apart;
  if (!level.rooms.empty() || !level.nouns.empty() || !level.creatures.empty() || level.whole) {
    apart = std::make_unique<Apart>();
    apart->whole = std::move(level.whole);
    apart->rooms = std::move(level.rooms);
    apart->nouns = std::move(level.nouns);
    apart->creatures = std::move(level.creatures);
    // A level is kept long: no room to spare in its lists.
    apart->rooms.shrink_to_fit();
    apart->nouns.shrink_to_fit();
    apart->creatures.shrink_to_fit();
    apart->bytes = sizeof(Apart) + ChangesBytes(apart->rooms) + ChangesBytes(apart->nouns) +
                   ChangesBytes(apart->creatures) +
                   (apart->whole ? SnapshotBytes(*apart->whole) : 0);
  }
  // Room for the most the level can take, cut to what it took.
  constexpr std::size_t kNumber = 10;
  std::size_t most = 1 + kNumber + level.values.size() * (kNumber + 1) + kNumber + 2 * kNumber;
  for (const Text& t : level.texts) most += 1 + kNumber + t.text.size();
  std::string& p = packed_;
  p.resize(most);
  char* out = p.data();
  uint8_t holds = 0;
  if (level.random) {
    holds |= kHoldsRandom;
    if (level.random->seed != seed_) holds |= kHoldsSeed;
  }
  *out++ = static_cast<char>(holds);
  out = PutVarint(out, level.values.size());
  uint16_t slot = 0;
  for (const Value& v : level.values) {
    out = PutVarint(out, static_cast<uint16_t>(v.slot - slot));
    *out++ = static_cast<char>(v.value);
    slot = v.slot;
  }
  out = PutVarint(out, level.texts.size());
  for (const Text& t : level.texts) {
    *out++ = static_cast<char>(t.slot);
    out = PutVarint(out, t.text.size());
    if (!t.text.empty()) std::memcpy(out, t.text.data(), t.text.size());
    out += t.text.size();
  }
  if (level.random) {
    out = PutVarint(out, level.random->draws);
    if (holds & kHoldsSeed) out = PutVarint(out, level.random->seed);
  }
  p.resize(static_cast<std::size_t>(out - p.data()));
  levels.Push(p, std::move(apart));
  Empty(level);
}

void UndoHistory::Pop(Levels& levels, Level& level) {
  Empty(level);
  std::unique_ptr<Apart> apart = levels.Pop(packed_);
  if (apart) {
    level.whole = std::move(apart->whole);
    level.rooms = std::move(apart->rooms);
    level.nouns = std::move(apart->nouns);
    level.creatures = std::move(apart->creatures);
  }
  std::string_view p = packed_;
  std::size_t at = 0;
  auto holds = static_cast<uint8_t>(p[at++]);
  auto values = TakeVarint(p, at);
  uint16_t slot = 0;
  for (uint64_t i = 0; i < values; ++i) {
    slot = static_cast<uint16_t>(slot + TakeVarint(p, at));
    level.values.push_back({slot, static_cast<uint8_t>(p[at++])});
  }
  auto texts = TakeVarint(p, at);
  for (uint64_t i = 0; i < texts; ++i) {
    auto text_slot = static_cast<uint8_t>(p[at++]);
    auto size = static_cast<std::size_t>(TakeVarint(p, at));
    level.texts.push_back({text_slot, std::string(p.substr(at, size))});
    at += size;
  }
  if (holds & kHoldsRandom) {
    Random::Position position;
    position.draws = TakeVarint(p, at);
    position.seed = holds & kHoldsSeed ? static_cast<uint32_t>(TakeVarint(p, at)) : *seed_;
    level.random = position;
  }
}

void UndoHistory::DropRedo() {
  redo_.Clear();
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
  auto over = [&] { return Bytes() > budget_ || undo_.size() + redo_.size() > kMaxLevels; };
  while (over() && !undo_.empty()) undo_.DropOldest();
  while (over() && !redo_.empty()) redo_.DropOldest();
}

void UndoHistory::TakeCopy(const Game& g) {
  copy_ = std::make_unique<Snapshot>(TakeSnapshot(g));
  if (!seed_) seed_ = copy_->random.At().seed;
  copy_bytes_ = SnapshotBytes(*copy_);
}

void UndoHistory::JoinNeighbours(const Level& changes) {
  for (Levels* levels : {&undo_, &redo_}) {
    if (levels->empty()) continue;
    Pop(*levels, other_);
    // A level of another world leads to it whole already.
    if (!other_.whole) Merge(changes, other_);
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
  // After a level, what the game changes before the next line joins that line's level: the
  // copy need not be compared twice in a row.
  if (!since_level_) {
    Sync(g);
    since_level_ = true;
  }
}

bool UndoHistory::Commit(Game& g, bool always) {
  if (!copy_) {
    Sync(g);
    since_level_ = true;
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
void UndoHistory::Step(Levels& from, Levels& to, Game& g) {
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
  since_level_ = false;
  return true;
}

bool UndoHistory::Redo(Game& g) {
  if (redo_.empty()) return false;
  Sync(g);
  Step(redo_, undo_, g);
  Trim();
  since_level_ = false;
  return true;
}

void UndoHistory::Clear() {
  undo_.Clear();
  redo_.Clear();
  since_level_ = false;
}

}  // namespace quorl
