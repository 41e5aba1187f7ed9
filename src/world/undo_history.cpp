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

// The memory of the changed records of a level.
template <class Record>
std::size_t ChangesBytes(const KeptRecords<Record>& changes) {
  std::size_t bytes = changes.capacity() * sizeof(KeptRecord<Record>);
  for (const KeptRecord<Record>& c : changes) bytes += HeldBytes(c.record);
  return bytes;
}

template <class F, class... Kept>
void ForEachKind(F&& f, Kept&... kept) {
  auto one = [&]<std::size_t K>(std::integral_constant<std::size_t, K>) {
    f(std::get<K>(kept)...);
  };
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    (one(std::integral_constant<std::size_t, K>{}), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<RecordsKept>>());
}

bool AnyRecords(const RecordsKept& records) {
  bool any = false;
  ForEachKind([&](const auto& kept) { any |= !kept.empty(); }, records);
  return any;
}

// The random numbers of a game or a copy.
template <class Holder>
auto& RandomOf(Holder& holder) {
  constexpr std::size_t kRandom = [] {
    std::size_t found = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((found = kIsRandom<StatePartType<I>> ? I : found), ...);
    }
    (std::make_index_sequence<kStatePartCount>());
    return found;
  }();
  return PartOf<kRandom>(holder);
}

// The numbers of the world's records of each kind.
std::array<std::size_t, kStateRecordParts> RecordCounts(const Game& g) {
  std::array<std::size_t, kStateRecordParts> counts{};
  std::size_t kind = 0;
  ForEachRecordPart([&](auto, const auto& part) { counts[kind++] = part.size(); }, g);
  return counts;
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
bool Gather(Game& game, Snapshot& copy, Level& level, std::size_t& copy_bytes) {
  ChangedRecords& marks = game.world.changed;
  bool changed = false;
  ForEachRecordPart(
      [&](auto, auto& part) {
        using Record = typename std::remove_cvref_t<decltype(part)>::value_type;
        changed |= GatherRecords(part, marks.Before<Record>(),
                                 std::get<KeptRecords<Record>>(level.records));
      },
      game);
  marks.Clear();

  bool values_changed = false;
  // Found in the order of their slots, the values need sorting only beside those held already.
  bool values_held = !level.values.empty();
  auto now_bytes = StateValueBytes(game);
  auto was_bytes = StateValueBytes(copy);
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
  ForEachStateText(
      [&](std::string& now, std::string& was) {
        if (now != was) {
          // What AGAIN repeats, the first text, makes no level on its own.
          if (text_slot > 0) changed = true;
          if (!level.texts.Holds(text_slot)) {
            level.texts.text[text_slot].assign(was);
            level.texts.held |= uint64_t{1} << text_slot;
          }
          copy_bytes -= HeldBytes(was);
          was.assign(now);
          copy_bytes += HeldBytes(was);
        }
        ++text_slot;
      },
      game, copy);

  Random::Position& was_at = RandomOf(copy);
  if (RandomOf(game).At() != was_at) {
    if (!level.random) level.random = was_at;
    was_at = RandomOf(game).At();
    changed = true;
  }
  return changed;
}

// Everything the first level holds that the second does not, copied into it.
template <class Level>
void Merge(const Level& from, Level& into) {
  ForEachKind(
      [](const auto& source, auto& target) {
        for (const auto& c : source)
          if (!Holds(target, static_cast<std::size_t>(c.index))) target.push_back(c);
      },
      from.records, into.records);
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

// Puts the level's side in place in the game, and leaves in the level what it replaced: the
// level of the way back.
template <class Level>
void Exchange(Level& level, Game& target) {
  ForEachRecordPart(
      [&](auto, auto& part) {
        using Record = typename std::remove_cvref_t<decltype(part)>::value_type;
        for (auto& c : std::get<KeptRecords<Record>>(level.records))
          std::swap(part[static_cast<std::size_t>(c.index)], c.record);
      },
      target);
  auto bytes = StateValueBytes(target);
  std::size_t part = 0, base = 0;
  for (auto& v : level.values) {
    // The values are in the order of their slots.
    while (v.slot >= base + bytes[part].size()) base += bytes[part++].size();
    std::swap(bytes[part][v.slot - base], v.value);
  }
  std::size_t text_slot = 0;
  ForEachStateText(
      [&](std::string& text) {
        if (level.texts.Holds(text_slot)) std::swap(text, level.texts.text[text_slot]);
        ++text_slot;
      },
      target);
  if (level.random) {
    Random& random = RandomOf(target);
    Random::Position was = random.At();
    random.MoveTo(*level.random);
    level.random = was;
  }
}

// After the exchange of a level in the game: the copy takes what changed (it holds no records:
// the marks keep what the levels need of them).
template <class Level>
void FollowInCopy(const Level& level, Game& game, Snapshot& copy, std::size_t& copy_bytes) {
  auto from = StateValueBytes(game);
  auto to = StateValueBytes(copy);
  for (std::size_t i = 0; i < from.size(); ++i)
    std::memcpy(to[i].data(), from[i].data(), from[i].size());
  ForEachStateText(
      [&](std::string& from, std::string& to) {
        copy_bytes -= HeldBytes(to);
        to = from;
        copy_bytes += HeldBytes(to);
      },
      game, copy);
  if (level.random) RandomOf(copy) = RandomOf(game).At();
}

}  // namespace

namespace {

// A level's packed form: a byte of what it holds, the values (each slot as the step from the one
// before, as a number of seven-bit groups, and the byte), the texts, then the random numbers'
// position. The levels never leave the process.
enum PackedHolds : uint8_t { kHoldsRandom = 1, kHoldsSeed = 2 };

}  // namespace

void UndoHistory::Push(Levels& levels, Level& level) {
  std::unique_ptr<LevelRecords> records;
  if (AnyRecords(level.records)) {
    records = std::make_unique<LevelRecords>();
    records->bytes = sizeof(LevelRecords);
    ForEachKind(
        [&](auto& from, auto& into) {
          into = std::move(from);
          // A level is kept long: no room to spare in its lists.
          into.shrink_to_fit();
          records->bytes += ChangesBytes(into);
        },
        level.records, records->records);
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
  if (records) level.records = std::move(records->records);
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
  ForEachKind([](auto& kept) { kept.clear(); }, level.records);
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
  copy_ = std::make_unique<Snapshot>(TakeSnapshot(g, /*records=*/false));
  sizes_ = RecordCounts(g);
  if (!seed_) seed_ = RandomOf(*copy_).seed;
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
  return copy_ && !w.changed.All() && w.changed.KeepsBefore() && sizes_ == RecordCounts(g);
}

void UndoHistory::Sync(Game& g) {
  if (!SameWorld(g)) {
    // Another world, or this one put in place whole: nothing of the levels leads to it.
    if (copy_) Clear();
    TakeCopy(g);
    return;
  }
  Gather(g, *copy_, scratch_, copy_bytes_);
  bool any = AnyRecords(scratch_.records) || !scratch_.values.empty() || scratch_.texts.held != 0 ||
             scratch_.random;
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
  bool changed = Gather(g, *copy_, scratch_, copy_bytes_);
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
  Exchange(other_, g);
  FollowInCopy(other_, g, *copy_, copy_bytes_);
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
    image.records = level->records;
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
  const std::array<std::size_t, kStateRecordParts> counts = RecordCounts(g);
  for (const Image& image : images) {
    bool fit = true;
    std::size_t kind = 0;
    ForEachKind([&](const auto& kept) { fit &= records_fit(kept, counts[kind++]); }, image.records);
    if (!fit) return false;
    std::size_t next = 0;
    for (auto [slot, value] : image.values) {
      if (slot < next || slot >= kStateValueBytes || (IsYesNoSlot(slot) && value > 1)) return false;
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
    level.records = std::move(image.records);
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

}  // namespace quorl
