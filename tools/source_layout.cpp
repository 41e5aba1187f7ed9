// Laying out a source as the files hold it: record slots, the builder's counts, text lines.
#include <algorithm>

#include "source_steps.hpp"

namespace quorl::source_reading {

// Gives the records and texts of a source their final places in the game data. LayOutRecords must
// run first: it fixes the last numbers and sizes the record lists that the other two steps walk.
// CountWhatTheSourceLeftOut then derives switches and counts from the laid-out records, and
// PlaceTexts strings the texts into one list of lines, leaving in each reference where its block
// starts and how long it is.
void LayOutRecords(GameData& w, const SourceRecords& s, const GameTable& table) {
  auto highest = [](const auto& records, int none) {
    return records.empty() ? none : records.rbegin()->first;
  };
  // The larger of the highest number used and the number asked for wins: with room 12 as the
  // highest, last_room = 20 gives 20 and last_room = 5 still gives 12.
  w.LastRoom =
      static_cast<int16_t>(std::max<int>(highest(s.rooms, 1), table.last_room.value_or(1)));
  w.LastNoun =
      static_cast<int16_t>(std::max<int>(highest(s.nouns, 199), table.last_noun.value_or(199)));
  w.LastCreature =
      static_cast<int16_t>(std::max<int>(highest(s.creatures, 0), table.last_creature.value_or(0)));
  if (w.LastRoom > kMaxRoom || w.LastNoun > kMaxNoun || w.LastCreature > kMaxCreature)
    throw FormError{0, "last_room, last_noun or last_creature is past its range"};
  // A last number below the first creature's means that there are no creatures.
  if (w.LastCreature > 0 && w.LastCreature < kFirstCreature) w.LastCreature = 0;

  // Rooms are indexed by their own number, so the slots below kFirstRoom exist as well; nouns and
  // creatures start at slot 0.
  w.rooms.assign(static_cast<std::size_t>(std::max<int>(w.LastRoom + 1, kFirstRoom)), Room{});
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) w.rooms[static_cast<std::size_t>(n)].name = "none";
  for (auto& [n, r] : s.rooms) w.RoomRec(n) = r;
  Noun empty_noun;
  empty_noun.name = empty_noun.position = "none";
  // The lower bound of 0 keeps a negative difference from turning into a huge size.
  w.nouns.assign(static_cast<std::size_t>(std::max(0, w.LastNoun - kFirstNoun + 1)), empty_noun);
  for (auto& [n, r] : s.nouns) w.NounRec(n) = r;
  Creature empty_creature;
  empty_creature.name = "none";
  w.creatures.assign(static_cast<std::size_t>(std::max(0, w.LastCreature - kFirstCreature + 1)),
                     empty_creature);
  for (auto& [n, r] : s.creatures) w.CreatureRec(n) = r;
}

void CountWhatTheSourceLeftOut(GameData& w, std::map<int, ThingSource>& given) {
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    Noun& noun = w.NounRec(n);
    // For a number the source left out, given[n] adds an empty entry, which reads as nothing
    // given; this is why the map is not const.
    if (!given[n].given.contains("has_synonyms")) noun.has_synonyms = !noun.synonyms.empty();
  }
  for (int n = kFirstCreature; n <= w.LastCreature; ++n) {
    Creature& c = w.CreatureRec(n);
    if (!given[n].given.contains("has_synonyms")) c.has_synonyms = !c.synonyms.empty();
  }
  // Keyed by location number. Rooms, nouns and creatures share one numbering, so a single map
  // serves all three; only nouns count as items.
  std::map<int, int16_t> counts;
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) ++counts[w.NounRec(n).location];
  auto counted = [&](int n, int16_t& field) {
    if (!given[n].given.contains("item_count")) field = counts.contains(n) ? counts[n] : 0;
  };
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) counted(n, w.RoomRec(n).item_count);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) counted(n, w.NounRec(n).item_count);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n) counted(n, w.CreatureRec(n).item_count);
  // The player's counts have no field to override them here and are always derived.
  w.InitialCarriedCount = counts.contains(LOC_CARRIED) ? counts[LOC_CARRIED] : 0;
  w.InitialWornCount = counts.contains(LOC_WORN) ? counts[LOC_WORN] : 0;
}

void PlaceTexts(const SourceTexts& texts, GameSource& src) {
  GameData& w = src.world;
  src.description_lines.push_back("");
  auto place = [&](TextKind kind, int n) {
    auto it = texts.find({kind, n});
    if (it == texts.end()) return;
    // Checked before the block is added, so that its first line and its count both fit in 16 bits.
    if (src.description_lines.size() + it->second.size() > 32767)
      throw FormError{0, "the texts take more lines than the description file can hold"};
    DescrRef& ref = w.refs.At(kind, n);
    ref.first = static_cast<int16_t>(src.description_lines.size());
    ref.count = static_cast<int16_t>(it->second.size());
    src.description_lines.insert(src.description_lines.end(), it->second.begin(), it->second.end());
  };
  place(TextKind::Intro, 0);
  for (int m = 1; m <= kMessageCount; ++m) place(TextKind::Message, m);
  for (int n = kFirstRoom; n <= w.LastRoom; ++n)
    for (TextKind k : kRoomTextKinds) place(k, n);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    for (TextKind k : kNounTextKinds) place(k, n);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    for (TextKind k : kCreatureTextKinds) place(k, n);
}

}  // namespace quorl::source_reading
