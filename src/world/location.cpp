// The location queries and the name lookup.
#include "world/location.hpp"

#include <utility>

#include "text/text.hpp"

namespace quorl {

namespace {

// No chain of containers is longer than the number of things, so a walk that goes on longer
// has met a cycle in the data.
constexpr int kWalkLimit = kMaxCreature + 2;

bool IsContainerCode(const World& w, int loc) {
  return w.IsNoun(loc);
}

}  // namespace

// Climbs one open noun per step and stops at the first location that is no open noun. A coin in an
// open box on the floor gives the room; once the box is closed, it gives the box's own number.
int16_t EffectiveLocation(const Game& g, int n) {
  const World& w = g.world;
  for (int steps = 0; steps < kWalkLimit; ++steps) {
    if (n == 0) return 0;
    int16_t loc = w.LocationOf(n);
    if (IsContainerCode(w, loc) && w.NounRec(loc).open) {
      n = loc;
      continue;
    }
    return loc;
  }
  // Reached when the step limit runs out, as with open nouns that lie inside each other; such
  // things count as being nowhere.
  return 0;
}

// A thing in a closed container is not here even if the container is, because the walk then ends
// at the container's number. The same goes for a thing held by a creature.
bool IsHere(const Game& g, int n) {
  if (n == 0) return false;
  int16_t loc = EffectiveLocation(g, n);
  return loc == LOC_WORN || loc == LOC_CARRIED || loc == g.state.CurrentRoom;
}

int16_t OutermostHolder(const Game& g, int n) {
  for (int steps = 0; steps < kWalkLimit; ++steps) {
    // LOC_WORN is tested by itself because the comparison with kFirstNoun does not catch it. A
    // closed noun or a creature passes both tests, and the next step goes on from where that
    // holder is.
    if (n < kFirstNoun || n == LOC_WORN) return static_cast<int16_t>(n);
    n = EffectiveLocation(g, n);
  }
  return 0;
}

namespace {

// Adds up each noun whose outermost holder is the player's hands, so a carried bag of 5 with a
// coin of 1 inside gives 6, open or closed. What is worn, and what lies in worn containers, is
// left out.
int16_t CarriedSum(const Game& g, int16_t Noun::*field) {
  int16_t sum = 0;
  for (int n = kFirstNoun; n <= g.world.LastNoun; ++n)
    if (OutermostHolder(g, n) == LOC_CARRIED)
      sum = static_cast<int16_t>(sum + g.world.NounRec(n).*field);
  return sum;
}

// Where the count of things at loc is kept. A const game's is only read, and its record is not
// marked as changed.
template <class GameOrConst>
auto CountFor(GameOrConst& g, int loc) -> decltype(&g.state.WornCount) {
  auto& w = g.world;
  if (loc == LOC_WORN) return &g.state.WornCount;
  if (loc == LOC_CARRIED) return &g.state.CarriedCount;
  if (w.IsRoom(loc)) return &w.RoomRec(loc).item_count;
  if (w.IsNoun(loc)) return &w.NounRec(loc).item_count;
  if (w.IsCreature(loc)) return &w.CreatureRec(loc).item_count;
  // Location 0 and unknown numbers keep no count: AdjustItemCount then does nothing and ItemCount
  // answers 0.
  return nullptr;
}

}  // namespace

int16_t CarriedWeight(const Game& g) {
  return CarriedSum(g, &Noun::weight);
}
int16_t CarriedSize(const Game& g) {
  return CarriedSum(g, &Noun::size);
}

void AdjustItemCount(Game& g, int loc, int delta) {
  if (int16_t* count = CountFor(g, loc)) *count = static_cast<int16_t>(*count + delta);
}

int16_t ItemCount(const Game& g, int loc) {
  const int16_t* count = CountFor(g, loc);
  return count ? *count : 0;
}

// The test starts with loc itself, so putting a noun into itself is caught at once. It follows the
// plain location field, so closed containers count too: a box cannot go into a bag that lies in
// that box.
bool WouldContainItself(const Game& g, int n, int loc) {
  const World& w = g.world;
  for (int steps = 0; steps < kWalkLimit && w.IsNoun(loc); ++steps) {
    if (loc == n) return true;
    loc = w.NounRec(loc).location;
  }
  return false;
}

void ClearPlacement(Game& g, int n) {
  World& w = g.world;
  if (!w.IsNoun(n)) return;
  Noun& noun = w.NounRec(n);
  noun.position = "none";
  // The flag spares a scan of all nouns for the many that nothing is placed against; it is cleared
  // once the dependants are released.
  if (noun.is_anchor) {
    for (int k = kFirstNoun; k <= w.LastNoun; ++k) {
      Noun& other = w.NounRec(k);
      if (other.anchor == n) {
        other.anchor = 0;
        other.position = "none";
      }
    }
    noun.is_anchor = false;
  }
}

void MoveThing(Game& g, int n, int loc) {
  World& w = g.world;
  // Item counts cover nouns only, so a creature changes its location without touching them.
  if (w.IsCreature(n)) {
    w.CreatureRec(n).location = static_cast<int16_t>(loc);
    return;
  }
  // Both refusals come before the first change, so a rejected move leaves counts, location and
  // placement as they were.
  if (!w.IsNoun(n) || WouldContainItself(g, n, loc)) return;
  Noun& noun = w.NounRec(n);
  // Must run while noun.location still holds the old place, or the wrong count would go down.
  AdjustItemCount(g, noun.location, -1);
  noun.location = static_cast<int16_t>(loc);
  ClearPlacement(g, n);
  if (loc != 0) AdjustItemCount(g, loc, +1);
}

// Unlike MoveThing, this neither checks for a noun ending up inside itself nor clears its
// placement, and n must already be a noun's number.
void RelocateNoun(Game& g, int n, int16_t loc) {
  Noun& noun = g.world.NounRec(n);
  AdjustItemCount(g, noun.location, -1);
  AdjustItemCount(g, loc, +1);
  noun.location = loc;
}

void MoveFollowers(Game& g, int from_room, int to_room) {
  World& w = g.world;
  std::span<const Creature> creatures = std::as_const(w).Creatures();
  for (std::size_t k = 0; k < creatures.size(); ++k) {
    // Read first: only a creature that moves is handed out for a change.
    const Creature& cr = creatures[k];
    // The position in the span plus kFirstCreature is the creature's number.
    if (cr.location == from_room && cr.follower)
      w.CreatureRec(kFirstCreature + static_cast<int>(k)).location = static_cast<int16_t>(to_room);
  }
}

// The room's light value decides: 0 or less is lit by itself, 1 needs some light source that is
// switched on, and a higher value is the number of the one thing that must be at hand, whose on
// state is not asked.
bool HasLight(const Game& g) {
  const World& w = g.world;
  int room = g.state.CurrentRoom;
  if (!w.IsRoom(room)) return false;
  int16_t light = w.RoomRec(room).light;
  if (light <= 0) return true;
  auto at_hand = [&](int n) {
    int16_t loc = EffectiveLocation(g, n);
    // Narrower than IsHere: worn things do not count. A lamp in a closed box gives the box's
    // number and so lights nothing.
    return loc == room || loc == LOC_CARRIED;
  };
  if (light > 1) return at_hand(light);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    const Noun& noun = w.NounRec(n);
    if (noun.light_source && noun.on && at_hand(n)) return true;
  }
  return false;
}

bool AnswersTo(const Game& g, int n, std::string_view word) {
  const World& w = g.world;
  if (w.IsNoun(n)) {
    const Noun& noun = w.NounRec(n);
    return noun.has_synonyms ? InWordList(word, noun.synonyms) : noun.name == word;
  }
  if (w.IsCreature(n)) {
    const Creature& c = w.CreatureRec(n);
    return c.has_synonyms ? InWordList(word, c.synonyms) : c.name == word;
  }
  return false;
}

// The result may point into scratch, so the caller must keep scratch alive and unchanged while
// using it.
std::span<const int16_t> ThingsAnswering(const Game& g, std::string_view word,
                                         std::vector<int16_t>& scratch) {
  const World& w = g.world;
  if (auto indexed = w.words.ThingsAnswering(word)) return *indexed;
  scratch.clear();
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    if (AnswersTo(g, n, word)) scratch.push_back(static_cast<int16_t>(n));
  for (int c = kFirstCreature; c <= w.LastCreature; ++c)
    if (AnswersTo(g, c, word)) scratch.push_back(static_cast<int16_t>(c));
  return scratch;
}

namespace {

const std::string& AdjectiveField(const World& w, int n) {
  // Static because a reference to it is returned and has to outlive the call.
  static const std::string kNone;
  if (w.IsNoun(n)) return w.NounRec(n).adjective;
  if (w.IsCreature(n)) return w.CreatureRec(n).adjective;
  return kNone;
}

}  // namespace

int16_t FindThing(Game& g, std::string_view word) {
  const World& w = g.world;
  const SentenceState& s = g.sentence;
  Disambiguation& d = g.lookup;
  std::string wanted = TrimmedUpper(word);
  d.NameAmbiguous = false;
  if (wanted.empty()) return 0;
  if (int16_t resolved = ResolvedThing(g, wanted)) return resolved;

  std::vector<int16_t> scratch;
  std::span<const int16_t> things = ThingsAnswering(g, wanted, scratch);
  if (things.empty()) return 0;
  // An adjective match wins wherever the thing is, and the lowest number wins among equal
  // adjectives.
  for (int16_t n : things)
    if (AdjectiveField(w, n) == s.LookupAdjective) return n;
  int first = things[0];
  if (things.size() == 1) return static_cast<int16_t>(first);

  d.NameAmbiguous = true;
  d.CandidateCount = 0;
  auto add = [&](int n) {
    ++d.CandidateCount;
    if (d.CandidateCount <= 5) {
      // The count is raised before it is used as an index, so slot 0 stays unused; a sixth
      // candidate is counted but not stored.
      Candidate& c = d.Candidates[static_cast<std::size_t>(d.CandidateCount)];
      c.number = static_cast<int16_t>(n);
      c.adjective = AdjectiveField(w, n);
      c.name = w.NameOf(n);
    }
  };
  // If three lamps answer and the second and third are at hand, the count is 2 and the third is
  // returned. With none at hand the first is returned all the same, so a result does not mean the
  // thing is within reach.
  int result = first;
  if (IsHere(g, first)) add(first);
  for (int16_t n : things.subspan(1)) {
    if (IsHere(g, n)) {
      add(n);
      result = n;
    }
  }
  if (d.CandidateCount < 2) d.NameAmbiguous = false;
  return static_cast<int16_t>(result);
}

// A noun chosen by FindThing gives 0 here, even when a creature answers to the word as well. The
// lookup state is rewritten as by FindThing.
int16_t FindCreature(Game& g, std::string_view word) {
  int16_t r = FindThing(g, word);
  return g.world.IsCreature(r) ? r : 0;
}

// Leaves the lookup state alone, and takes the word as it stands, without trimming or upper-casing
// it.
bool IsCreatureWord(const Game& g, std::string_view word) {
  if (word.empty()) return false;
  std::vector<int16_t> scratch;
  for (int16_t n : ThingsAnswering(g, word, scratch))
    if (g.world.IsCreature(n)) return true;
  return false;
}

int16_t ResolvedThing(const Game& g, std::string_view word) {
  const SentenceState& s = g.sentence;
  if (word.empty()) return 0;
  if (word == s.SentenceNoun && s.NounNumber != 0) return s.NounNumber;
  if (word == s.SentenceObject && s.ObjectNumber != 0) return s.ObjectNumber;
  return 0;
}

bool NamesCreature(const Game& g, std::string_view word) {
  // A word resolved to a noun still passes if some creature answers to it.
  return g.world.IsCreature(ResolvedThing(g, word)) || IsCreatureWord(g, word);
}

std::string ListName(const Game& g, int n) {
  return LowerCased(Cut(g.world.NameOf(n), kWordWidth));
}

std::string_view IsAre(const Game& g, int n) {
  return g.world.IsNoun(n) && g.world.NounRec(n).plural ? "are" : "is";
}

std::string_view ItThem(const Game& g, int n) {
  return g.world.IsNoun(n) && g.world.NounRec(n).plural ? "them" : "it";
}

}  // namespace quorl
