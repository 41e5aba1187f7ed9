// Taking, dropping, wearing and removing.
#include "verbs/taking.hpp"

#include "text/text.hpp"
#include "world/creature_words.hpp"
#include "world/description_texts.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Moves nouns between the room, the carried load and the worn things, or prints why a move is
// refused. Each handler resolves its word with FindThing and then runs its tests in a fixed order;
// the first one that fails prints its message, and the location changes only when they have
// passed. The ALL forms hand DoGet, DoWear or DoDrop to ForAll, which sets the sentence's noun
// before each call. The one limit of 100 applies to weight and to size, for a single noun as well
// as for the whole load.
constexpr int kAllowance = 100;

// GenderIndex picks the same column in each word table, so that pronoun and verb agree: a hostile
// creature of gender 1 gives "she scowls", one of gender 0 "it snarls".
void CreatureRefusal(Game& g, int c, const std::string& name) {
  const Creature& cr = g.world.CreatureRec(c);
  std::size_t k = GenderIndex(cr);
  if (cr.hostile)
    g.out.WriteLine("As you reach out to take the ", name, ", ", kSubjectPronoun[k], " ",
                    kSnarlWord[k], "\r\n", "at you. ", kCapitalPronoun[k],
                    " doesn't seem to want to cooperate.");
  else
    g.out.WriteLine("As you reach for ", kObjectPronoun[k], ", the ", name,
                    " seems happy to be touched", "\r\n", "but as soon as ", kSubjectPronoun[k],
                    " realizes that you want to take ", "\r\n", kObjectPronoun[k], ", ",
                    kSubjectPronoun[k], " slips from your grasp.");
}

// The weight and bulk of the carried load with the noun added; true when it is within them.
bool LoadAllows(Game& g, const Noun& noun, const std::string& name) {
  // The limit itself is still allowed: with 70 carried, a noun of weight 30 makes 100 and passes,
  // while 31 makes 101 and is refused. Weight is tested before size, so a noun that breaks both
  // limits gets only the weight message.
  if (CarriedWeight(g) + noun.weight > kAllowance) {
    g.out.WriteLine("You aren't strong enough to carry your current load ", "\r\n", "plus the ",
                    name, ".");
    return false;
  }
  if (CarriedSize(g) + noun.size > kAllowance) {
    g.out.WriteLine("Your load would be too bulky to manage if you took the ", name, ".");
    return false;
  }
  return true;
}

}  // namespace

void DoGet(Game& g, const std::string& word) {
  World& w = g.world;
  int16_t n = FindThing(g, word);
  std::string name = LowerCased(word);
  // This test comes before those on n, so the word "door" is refused whatever the lookup found.
  if (name == "door") {
    g.out.WriteLine(w.RoomRec(g.state.CurrentRoom).locked_door ? "The door won't budge."
                                                               : "The doorway won't budge.");
    return;
  }
  if (w.IsCreature(n)) {
    CreatureRefusal(g, n, name);
    return;
  }
  std::string adjective = AdjectiveOf(g, n);
  if (w.LocationOf(n) == LOC_CARRIED) {
    g.out.WriteLine("You already have the ", adjective, " ", name, "!");
    return;
  }
  if (!IsHere(g, n)) {
    g.out.BlankLine();
    g.out.WriteLine("Sorry, but there ", IsAre(g, n), " no ", name, " here to ",
                    g.sentence.TypedVerb, ".");
    return;
  }
  Noun& noun = w.NounRec(n);
  // The noun's own weight and size are tested before the load: a noun of weight 150 is too heavy
  // even for empty hands, while one of weight 60 can fail only in LoadAllows. That function prints
  // its own refusal, so the chain ends without a final else.
  if (!noun.movable) {
    g.out.WriteLine("Sorry, but it is impossible to ", g.sentence.TypedVerb, " the ", name, ".");
  } else if (noun.weight > kAllowance) {
    g.out.WriteLine("Too heavy! You aren't strong enough to carry the ", name, ".");
  } else if (noun.size > kAllowance) {
    g.out.WriteLine("The ", name, " ", IsAre(g, n), " far too bulky to carry.");
  } else if (LoadAllows(g, noun, name)) {
    RelocateNoun(g, n, LOC_CARRIED);
    ClearPlacement(g, n);
    g.out.WriteLine("You are now carrying the ", adjective, " ", name, ".");
    // The win is recorded on the current room's record; nothing in this handler ends the game.
    if (noun.win_on_take) w.RoomRec(g.state.CurrentRoom).wins_game = true;
  }
}

void DoWear(Game& g, const std::string& word) {
  World& w = g.world;
  int16_t n = FindThing(g, word);
  std::string name = LowerCased(word);
  if (w.IsCreature(n)) {
    CreatureRefusal(g, n, name);
    return;
  }
  std::string adjective = AdjectiveOf(g, n);
  if (w.LocationOf(n) == LOC_WORN) {
    g.out.WriteLine("You are already wearing the ", adjective, " ", name, "!");
    return;
  }
  if (!IsHere(g, n)) {
    g.out.BlankLine();
    g.out.WriteLine("Sorry, but there ", IsAre(g, n), " no ", name, " here to ",
                    g.sentence.TypedVerb, ".");
    g.out.BlankLine();
    return;
  }
  Noun& noun = w.NounRec(n);
  // Wearable is tested before movable, so a noun that is neither is reported as one that can't be
  // worn.
  if (!noun.wearable) {
    g.out.WriteLine("Sorry, but the ", adjective, " ", name, " can't be worn.");
  } else if (!noun.movable) {
    g.out.WriteLine("Sorry, but it is impossible to ", g.sentence.TypedVerb, " the ", name, ".");
  } else if (noun.weight > kAllowance) {
    g.out.WriteLine("Too heavy! You aren't strong enough to wear the ", name, ".");
  } else if (noun.size > kAllowance) {
    g.out.WriteLine("The ", name, " ", IsAre(g, n), " far too bulky to wear.");
  } else if (LoadAllows(g, noun, name)) {
    RelocateNoun(g, n, LOC_WORN);
    ClearPlacement(g, n);
    g.out.WriteLine("You are now wearing the ", adjective, " ", name, ".");
  }
}

void DoDrop(Game& g, const std::string& word) {
  World& w = g.world;
  int16_t n = FindThing(g, word);
  std::string name = LowerCased(word);
  std::string adjective = AdjectiveOf(g, n);
  int16_t loc = w.LocationOf(n);
  // Both places are accepted for both verbs, so DROP also puts down a worn noun and REMOVE a
  // carried one. A creature fails the IsNoun test and gets the same refusal.
  if (!w.IsNoun(n) || (loc != LOC_WORN && loc != LOC_CARRIED)) {
    g.out.WriteLine("You don't seem to have the ", adjective, " ", name, ".");
    return;
  }
  // A removed garment lands in the room as well; it does not go back to the carried load.
  RelocateNoun(g, n, g.state.CurrentRoom);
  g.out.WriteLine("You ", g.sentence.TypedVerb, " the ", adjective, " ", name, ".");
}

void DoGetAll(Game& g) {
  int16_t room = g.state.CurrentRoom;
  // Weight and size are not part of the condition, so DoGet may still refuse a noun that
  // qualified, and the loop goes on with the next one. A noun whose location is another noun does
  // not qualify.
  ForAll(
      g, [&](int, const Noun& n) { return n.location == room && n.movable; }, DoGet,
      "There is nothing here that can be taken!");
}

void DoWearAll(Game& g) {
  int16_t room = g.state.CurrentRoom;
  // A wearable noun that can't be moved still qualifies here; DoWear then gives the refusal.
  ForAll(
      g, [&](int, const Noun& n) { return n.location == room && n.wearable; }, DoWear,
      "There is nothing here that can be worn!");
}

void DoDropAll(Game& g) {
  // Worn things are left alone, because only the carried location qualifies.
  ForAll(
      g, [](int, const Noun& n) { return n.location == LOC_CARRIED; }, DoDrop,
      "You weren't carrying anything!");
}

void DoRemoveAll(Game& g) {
  ForAll(
      g, [](int, const Noun& n) { return n.location == LOC_WORN; }, DoDrop,
      "You weren't wearing anything!");
}

}  // namespace quorl
