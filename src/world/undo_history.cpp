// Undo and redo levels.
#include "world/undo_history.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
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
  std::array<std::string, kQuestionCount + 1>& Questions;
  std::array<std::string, kQuestionCount + 1>& Answers;
  bool& ScriptOn;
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
          g.sentence.PronounAdjective,
          g.world.Questions,
          g.world.Answers,
          g.out.ScriptOn};
}

Parts PartsOf(Snapshot& s) {
  return {s.rooms,     s.nouns,   s.creatures,  s.TreasureRoom,    s.MaxScore,
          s.state,     s.random,  s.FirstVisit, s.PronounReferent, s.PronounAdjective,
          s.Questions, s.Answers, s.ScriptOn};
}

// The numbers and yes/no values of the parts as bytes, in their order: a level holds those a
// line changed. The values of the state are one block without gaps between them.
std::array<std::span<uint8_t>, 5> ValueBytes(Parts p) {
  auto bytes = [](auto& value) {
    return std::span<uint8_t>(reinterpret_cast<uint8_t*>(&value), sizeof value);
  };
  return {bytes(static_cast<GameValues&>(p.state)), bytes(p.TreasureRoom), bytes(p.MaxScore),
          bytes(p.FirstVisit), bytes(p.ScriptOn)};
}

// Calls f with the place of every byte from begin to end in which now differs from was, a word
// at a time past the equal ones.
template <class F>
[[gnu::always_inline]] inline void WalkWords(const uint8_t* now, const uint8_t* was,
                                             std::size_t begin, std::size_t end, F& f) {
  std::size_t i = begin;
  for (; i + 8 <= end; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, now + i, 8);
    std::memcpy(&y, was + i, 8);
    if (x == y) continue;
    for (std::size_t j = i; j < i + 8; ++j)
      if (now[j] != was[j]) f(j);
  }
  for (; i < end; ++i)
    if (now[i] != was[i]) f(i);
}

// The same of all the bytes. A line changes a few values, most of them the numbers at the head
// (the room, the turn): those are looked at a word at a time, the rest seen equal at a glance.
template <class F>
void ForEachDifferentByte(std::span<const uint8_t> now, std::span<const uint8_t> was, F&& f) {
  constexpr std::size_t kHead = 32, kBlock = 64;
  const uint8_t* a = now.data();
  const uint8_t* b = was.data();
  std::size_t size = now.size();
  if (size < 8) {
    // One of the few values beside the state's block.
    for (std::size_t i = 0; i < size; ++i)
      if (a[i] != b[i]) f(i);
    return;
  }
  std::size_t head = std::min(size, kHead);
  WalkWords(a, b, 0, head, f);
  if (size == head || std::memcmp(a + head, b + head, size - head) == 0) return;
  for (std::size_t block = head; block < size; block += kBlock) {
    std::size_t end = std::min(size, block + kBlock);
    if (std::memcmp(a + block, b + block, end - block) != 0) WalkWords(a, b, block, end, f);
  }
}

// The texts, what AGAIN repeats first: as many as UndoHistory::kTextCount.
template <class F, class... P>
void ForEachText(F&& f, P&... p) {
  f(p.state.PreviousCommand...);
  f(p.PronounReferent...);
  f(p.PronounAdjective...);
  for (std::size_t q = 1; q <= kQuestionCount; ++q) {
    f(p.Questions[q]...);
    f(p.Answers[q]...);
  }
}

template <class Change>
bool Holds(const std::vector<Change>& changes, std::size_t index) {
  return std::any_of(changes.begin(), changes.end(),
                     [&](const Change& c) { return static_cast<std::size_t>(c.index) == index; });
}

// The records that differ from their forms before the line: those forms go into the level,
// unless it holds those records already.
template <class Record>
bool GatherRecords(const std::vector<Record>& game, std::vector<KeptRecord<Record>>& before,
                   std::vector<KeptRecord<Record>>& changes) {
  bool changed = false;
  for (KeptRecord<Record>& b : before) {
    auto i = static_cast<std::size_t>(b.index);
    if (i >= game.size() || game[i] == b.record) continue;
    changed = true;
    if (!Holds(changes, i)) changes.push_back(std::move(b));
  }
  return changed;
}

// Adds to the level what differs between the game and the copy (for the records, their forms
// when first marked), as it was (what the level holds already stays), and brings the copy up
// to the game. Only the marked records can differ, and the marks know their earlier forms (the
// caller sees to it that they do). True when anything differed but what AGAIN repeats.
template <class Level>
bool Gather(Parts game, Parts copy, ChangedRecords& marks, Level& level, std::size_t& copy_bytes) {
  bool changed = GatherRecords(game.rooms, marks.rooms_before, level.rooms);
  changed |= GatherRecords(game.nouns, marks.nouns_before, level.nouns);
  changed |= GatherRecords(game.creatures, marks.creatures_before, level.creatures);
  marks.Clear();

  bool values_changed = false;
  // Found in the order of their slots, the values need sorting only beside those held already.
  bool values_held = !level.values.empty();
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
    if (values_held)
      std::sort(level.values.begin(), level.values.end(),
                [](const auto& a, const auto& b) { return a.slot < b.slot; });
    changed = true;
  }

  std::size_t text_slot = 0;
  ForEachText(
      [&](std::string& now, std::string& was) {
        if (now != was) {
          if (text_slot > 0) changed = true;
          if (!level.texts.Holds(text_slot)) {
            level.texts.text[text_slot].assign(was);
            level.texts.held |= uint64_t{1} << text_slot;
          }
          copy_bytes -= TextBytes(was);
          was.assign(now);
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
  for (std::size_t t = 0; t < from.texts.text.size(); ++t)
    if (from.texts.Holds(t) && !into.texts.Holds(t)) {
      into.texts.text[t] = from.texts.text[t];
      into.texts.held |= uint64_t{1} << t;
    }
  if (from.random && !into.random) into.random = from.random;
}

// Puts the level's side in place in the target, and leaves in the level what it replaced: the
// level of the way back.
template <class Level>
void Exchange(Level& level, Parts target) {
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
  std::size_t text_slot = 0;
  ForEachText(
      [&](std::string& text) {
        if (level.texts.Holds(text_slot)) std::swap(text, level.texts.text[text_slot]);
        ++text_slot;
      },
      target);
  if (level.random) {
    Random::Position was = target.random.At();
    target.random.MoveTo(*level.random);
    level.random = was;
  }
}

// After the exchange of a level in the game: the copy takes what changed (it holds no records:
// the marks keep what the levels need of them).
template <class Level>
void FollowInCopy(const Level& level, Parts game, Parts copy, std::size_t& copy_bytes) {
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

namespace {

// All of the game but its records.
Snapshot TakeValuesAndTexts(const Game& g) {
  Snapshot s;
  s.TreasureRoom = g.world.TreasureRoom;
  s.MaxScore = g.world.MaxScore;
  s.state = g.state;
  s.random = g.platform.random;
  s.FirstVisit = g.FirstVisit;
  s.PronounReferent = g.sentence.PronounReferent;
  s.PronounAdjective = g.sentence.PronounAdjective;
  s.Questions = g.world.Questions;
  s.Answers = g.world.Answers;
  s.ScriptOn = g.out.ScriptOn;
  return s;
}

}  // namespace

Snapshot TakeSnapshot(const Game& g) {
  Snapshot s = TakeValuesAndTexts(g);
  s.rooms = g.world.rooms;
  s.nouns = g.world.nouns;
  s.creatures = g.world.creatures;
  return s;
}

std::size_t SnapshotBytes(const Snapshot& s) {
  std::size_t texts = 0;
  for (std::size_t q = 1; q <= kQuestionCount; ++q)
    texts += TextBytes(s.Questions[q]) + TextBytes(s.Answers[q]);
  return sizeof s + RecordsBytes(s.rooms) + RecordsBytes(s.nouns) + RecordsBytes(s.creatures) +
         TextBytes(s.state.PreviousCommand) + TextBytes(s.PronounReferent) +
         TextBytes(s.PronounAdjective) + texts;
}

namespace {

// A level's packed form: a byte of what it holds, the values (each slot as the step from the one
// before, as a number of seven-bit groups, and the byte), the texts, then the random numbers'
// position. The levels never leave the process.
enum PackedHolds : uint8_t { kHoldsRandom = 1, kHoldsSeed = 2 };

}  // namespace

void UndoHistory::Push(Levels& levels, Level& level) {
  std::unique_ptr<LevelRecords> records;
  if (!level.rooms.empty() || !level.nouns.empty() || !level.creatures.empty()) {
    records = std::make_unique<LevelRecords>();
    records->rooms = std::move(level.rooms);
    records->nouns = std::move(level.nouns);
    records->creatures = std::move(level.creatures);
    // A level is kept long: no room to spare in its lists.
    records->rooms.shrink_to_fit();
    records->nouns.shrink_to_fit();
    records->creatures.shrink_to_fit();
    records->bytes = sizeof(LevelRecords) + ChangesBytes(records->rooms) +
                     ChangesBytes(records->nouns) + ChangesBytes(records->creatures);
  }
  // Room for the most the level can take, cut to what it took.
  constexpr std::size_t kNumber = 10;
  std::size_t most = 1 + kNumber + level.values.size() * (kNumber + 1) + kNumber + 2 * kNumber;
  for (std::size_t t = 0; t < kTextCount; ++t)
    if (level.texts.Holds(t)) most += 1 + kNumber + level.texts.text[t].size();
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
  out = PutVarint(out, static_cast<unsigned>(std::popcount(level.texts.held)));
  for (std::size_t t = 0; t < kTextCount; ++t) {
    if (!level.texts.Holds(t)) continue;
    const std::string& text = level.texts.text[t];
    *out++ = static_cast<char>(t);
    out = PutVarint(out, text.size());
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    out += text.size();
  }
  if (level.random) {
    out = PutVarint(out, level.random->draws);
    if (holds & kHoldsSeed) out = PutVarint(out, level.random->seed);
  }
  p.resize(static_cast<std::size_t>(out - p.data()));
  levels.Push(p, std::move(records));
  Empty(level);
}

void UndoHistory::Pop(Levels& levels, Level& level) {
  Empty(level);
  std::unique_ptr<LevelRecords> records = levels.Pop(packed_);
  if (records) {
    level.rooms = std::move(records->rooms);
    level.nouns = std::move(records->nouns);
    level.creatures = std::move(records->creatures);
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
    level.texts.text[text_slot].assign(p.substr(at, size));
    level.texts.held |= uint64_t{1} << text_slot;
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
  if (!redo_.empty()) redo_.Clear();
}

void UndoHistory::Empty(Level& level) {
  level.rooms.clear();
  level.nouns.clear();
  level.creatures.clear();
  level.values.clear();
  level.texts.held = 0;
  level.random.reset();
}

void UndoHistory::Trim() {
  // The oldest undo level goes first; the farthest redo level only when no undo level is left.
  // No level depends on either: each leads from the state next to it, nearer the game.
  auto over = [&] { return undo_.size() + redo_.size() > kMaxLevels || Bytes() > budget_; };
  if (!over()) return;
  while (over() && !undo_.empty()) undo_.DropOldest();
  if (redo_under_quit_ && undo_.empty()) {
    // The quit's own level is gone: nothing leads to the levels to redo.
    redo_.Clear();
    redo_under_quit_ = false;
  }
  while (over() && !redo_.empty()) redo_.DropOldest();
}

void UndoHistory::TakeCopy(Game& g) {
  // All but the records: the marks keep the forms of those that change from here on.
  copy_ = std::make_unique<Snapshot>(TakeValuesAndTexts(g));
  sizes_ = {g.world.rooms.size(), g.world.nouns.size(), g.world.creatures.size()};
  if (!seed_) seed_ = copy_->random.At().seed;
  copy_bytes_ = SnapshotBytes(*copy_);
  g.world.changed.Clear();
  g.world.changed.KeepBefore(true);
}

void UndoHistory::JoinNeighbours(const Level& changes) {
  for (Levels* levels : {&undo_, &redo_}) {
    if (levels->empty() || (levels == &redo_ && redo_under_quit_)) continue;
    Pop(*levels, other_);
    Merge(changes, other_);
    Push(*levels, other_);
  }
  Trim();
}

bool UndoHistory::SameWorld(const Game& g) const {
  const World& w = g.world;
  return copy_ && !w.changed.All() && w.changed.KeepsBefore() &&
         sizes_ == std::array<std::size_t, 3>{w.rooms.size(), w.nouns.size(), w.creatures.size()};
}

void UndoHistory::Sync(Game& g) {
  if (!SameWorld(g)) {
    // Another world, or this one put in place whole: nothing of the levels leads to it.
    if (copy_) Clear();
    TakeCopy(g);
    return;
  }
  Gather(PartsOf(g), PartsOf(*copy_), g.world.changed, scratch_, copy_bytes_);
  bool any = !scratch_.rooms.empty() || !scratch_.nouns.empty() || !scratch_.creatures.empty() ||
             !scratch_.values.empty() || scratch_.texts.held != 0 || scratch_.random;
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

bool UndoHistory::Commit(Game& g, bool always, bool quit) {
  if (!SameWorld(g)) {
    Sync(g);
    since_level_ = true;
    return false;
  }
  bool changed = Gather(PartsOf(g), PartsOf(*copy_), g.world.changed, scratch_, copy_bytes_);
  if (!changed && !always) {
    // Only what AGAIN repeats changed: the levels on either side learn what it was.
    JoinNeighbours(scratch_);
    Empty(scratch_);
    return false;
  }
  // A quit keeps what there is to redo: they lead on from the state before it, to which the
  // quit's level leads back.
  bool keep_redo = quit && !redo_.empty() && !redo_under_quit_;
  if (!keep_redo) DropRedo();
  redo_under_quit_ = keep_redo;
  Push(undo_, scratch_);
  Trim();
  return true;
}

// The newest level of from put in place; what it replaced becomes the newest level of to.
void UndoHistory::Step(Levels& from, Levels& to, Game& g) {
  Pop(from, other_);
  Exchange(other_, PartsOf(g));
  FollowInCopy(other_, PartsOf(g), PartsOf(*copy_), copy_bytes_);
  Push(to, other_);
}

bool UndoHistory::Undo(Game& g, int levels) {
  if (undo_.empty() || levels < 1) return false;
  Sync(g);
  if (undo_.empty()) return false;
  for (int i = 0; i < levels && !undo_.empty(); ++i) {
    Step(undo_, redo_, g);
    if (redo_under_quit_) {
      // The quit taken back is no level to redo: the levels under it are.
      Pop(redo_, other_);
      Empty(other_);
      redo_under_quit_ = false;
    }
  }
  Trim();
  since_level_ = false;
  return true;
}

bool UndoHistory::Redo(Game& g, int levels) {
  if (redo_.empty() || redo_under_quit_ || levels < 1) return false;
  Sync(g);
  if (redo_.empty()) return false;
  for (int i = 0; i < levels && !redo_.empty(); ++i) Step(redo_, undo_, g);
  Trim();
  since_level_ = false;
  return true;
}

void UndoHistory::Clear() {
  undo_.Clear();
  redo_.Clear();
  since_level_ = false;
  redo_under_quit_ = false;
}

void UndoHistory::Forget() {
  Clear();
  copy_.reset();
  copy_bytes_ = 0;
}

std::vector<UndoHistory::Image> UndoHistory::UndoImages(Game& g, std::size_t most) {
  Sync(g);
  // Taken off newest first, and put back as they were.
  std::vector<Level> taken;
  while (taken.size() < most && !undo_.empty()) {
    taken.emplace_back();
    Pop(undo_, taken.back());
  }
  std::vector<Image> images;
  for (auto level = taken.rbegin(); level != taken.rend(); ++level) {
    Image image;
    image.rooms = level->rooms;
    image.nouns = level->nouns;
    image.creatures = level->creatures;
    for (const Value& v : level->values) image.values.emplace_back(v.slot, v.value);
    for (std::size_t t = 0; t < kTextCount; ++t)
      if (level->texts.Holds(t))
        image.texts.emplace_back(static_cast<uint8_t>(t), level->texts.text[t]);
    image.random = level->random;
    images.push_back(std::move(image));
    Push(undo_, *level);
  }
  return images;
}

bool UndoHistory::TakeImages(Game& g, std::vector<Image> images) {
  const World& w = g.world;
  // A position that many numbers on would take long to reach, and no game draws so many.
  constexpr uint64_t kMostDraws = uint64_t{50} << 20;
  // Each record once: a level that held one twice would not lead back to where it began.
  auto records_fit = [](const auto& records, std::size_t size) {
    std::vector<bool> seen(size);
    for (const auto& r : records) {
      if (r.index < 0 || static_cast<std::size_t>(r.index) >= size) return false;
      if (seen[static_cast<std::size_t>(r.index)]) return false;
      seen[static_cast<std::size_t>(r.index)] = true;
    }
    return true;
  };
  for (const Image& image : images) {
    if (!records_fit(image.rooms, w.rooms.size()) || !records_fit(image.nouns, w.nouns.size()) ||
        !records_fit(image.creatures, w.creatures.size()))
      return false;
    std::size_t next = 0;
    for (auto [slot, value] : image.values) {
      if (slot < next || slot >= ValueImageSize() || (IsYesNoSlot(slot) && value > 1)) return false;
      next = std::size_t{slot} + 1;
    }
    uint64_t texts = 0;
    for (const auto& [slot, text] : image.texts) {
      if (slot >= kTextCount || (texts >> slot & 1) != 0) return false;
      texts |= uint64_t{1} << slot;
    }
    if (image.random && image.random->draws > kMostDraws) return false;
  }
  Forget();
  TakeCopy(g);
  Level level;
  for (Image& image : images) {
    level.rooms = std::move(image.rooms);
    level.nouns = std::move(image.nouns);
    level.creatures = std::move(image.creatures);
    for (auto [slot, value] : image.values) level.values.push_back({slot, value});
    for (auto& [slot, text] : image.texts) {
      level.texts.text[slot] = std::move(text);
      level.texts.held |= uint64_t{1} << slot;
    }
    level.random = image.random;
    Push(undo_, level);
  }
  Trim();
  return true;
}

void PutSnapshot(Game& g, const Snapshot& s) {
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
  g.world.Questions = s.Questions;
  g.world.Answers = s.Answers;
  g.out.ScriptOn = s.ScriptOn;
}

std::string ValueImage(Game& g) {
  std::string image;
  for (std::span<uint8_t> part : ValueBytes(PartsOf(g)))
    image.append(reinterpret_cast<const char*>(part.data()), part.size());
  return image;
}

std::size_t ValueImageSize() {
  return sizeof(GameValues) + 2 * sizeof(int16_t) + 2 * sizeof(bool);
}

bool IsYesNoSlot(std::size_t slot) {
  // The yes/no values of the state, then those after the two numbers that follow it.
  constexpr std::size_t kYesNo[] = {offsetof(GameValues, Verbose),
                                    offsetof(GameValues, PlayerDead),
                                    offsetof(GameValues, GameWon),
                                    offsetof(GameValues, GameEnded),
                                    offsetof(GameValues, AnswerMatched),
                                    offsetof(GameValues, FirstTurnPending),
                                    offsetof(GameValues, PlayStarted),
                                    offsetof(GameValues, GameQuit),
                                    sizeof(GameValues) + 2 * sizeof(int16_t),
                                    sizeof(GameValues) + 2 * sizeof(int16_t) + 1};
  constexpr std::size_t kFlags = offsetof(GameValues, Flags);
  if (slot >= kFlags && slot < kFlags + kFlagCount) return true;
  return std::find(std::begin(kYesNo), std::end(kYesNo), slot) != std::end(kYesNo);
}

bool PutValueImage(Game& g, std::string_view image) {
  if (image.size() != ValueImageSize()) return false;
  for (std::size_t i = 0; i < image.size(); ++i)
    if (IsYesNoSlot(i) && static_cast<uint8_t>(image[i]) > 1) return false;
  std::size_t at = 0;
  for (std::span<uint8_t> part : ValueBytes(PartsOf(g))) {
    std::memcpy(part.data(), image.data() + at, part.size());
    at += part.size();
  }
  return true;
}

std::vector<std::string> TextImage(Game& g) {
  std::vector<std::string> texts;
  Parts parts = PartsOf(g);
  ForEachText([&](std::string& text) { texts.push_back(text); }, parts);
  return texts;
}

void PutTextImage(Game& g, const std::vector<std::string>& texts) {
  std::size_t i = 0;
  Parts parts = PartsOf(g);
  ForEachText(
      [&](std::string& text) {
        if (i < texts.size()) text = texts[i];
        ++i;
      },
      parts);
}

std::size_t TextImageSize() {
  return UndoHistory::kTextCount;
}

}  // namespace quorl
