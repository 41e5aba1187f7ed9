// Taking, dropping, wearing and removing.
#include "verbs/taking.hpp"

#include "text/text.hpp"
#include "world/creature_words.hpp"
#include "world/description_texts.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Moves nouns between the room and the player, carried or worn, and words the refusals. DoGet and
// DoWear share HandToPlayer and differ in the Handling record they pass, while DoDrop takes both
// carried and worn nouns back to the room. The commands for all things give ForAll a filter and
// one of these single-noun handlers, so the handler's own checks still apply. The allowance of 100
// limits weight and bulk alike, for one noun and for the whole load.
constexpr int kAllowance = 100;

void CreatureRefusal(Game& g, int c, const std::string& name) {
  const Creature& cr = g.world.CreatureRec(c);
  // One index picks the matching entry from all the pronoun and snarl tables.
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
  // A total of exactly 100 is accepted: 70 carried plus 30 passes, plus 31 does not. Weight is
  // tested before bulk, so a noun that fails both gets only the reply about weight.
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

namespace {

// What GET and WEAR say differently.
struct Handling {
  int16_t to;           // LOC_CARRIED or LOC_WORN
  const char* already;  // the reply when the noun is there already
  const char* verb;     // the verb of the refusals for weight and bulk
  const char* now;      // the reply when it is done
  bool wearing;         // a noun must be wearable; a noun not here is set off by blank lines
};

constexpr Handling kTaking{LOC_CARRIED, "You already have the ", "carry",
                           "You are now carrying the ", false};
constexpr Handling kWearing{LOC_WORN, "You are already wearing the ", "wear",
                            "You are now wearing the ", true};

// The refusals GET and WEAR share, in their order, then the move: true when the noun has
// gone to the player.
bool HandToPlayer(Game& g, int16_t n, const std::string& name, const Handling& how) {
  World& w = g.world;
  // Creatures share the numbering of things but have records of their own, so they must leave
  // before NounRec is asked for n.
  if (w.IsCreature(n)) {
    CreatureRefusal(g, n, name);
    return false;
  }
  std::string adjective = AdjectiveOf(g, n);
  // Only the target place counts here: a worn noun passes this test on GET, and a carried one on
  // WEAR.
  if (w.LocationOf(n) == how.to) {
    g.out.WriteLine(how.already, adjective, " ", name, "!");
    return false;
  }
  if (!IsHere(g, n)) {
    g.out.BlankLine();
    g.out.WriteLine("Sorry, but there ", IsAre(g, n), " no ", name, " here to ",
                    g.sentence.TypedVerb, ".");
    if (how.wearing) g.out.BlankLine();
    return false;
  }
  Noun& noun = w.NounRec(n);
  if (how.wearing && !noun.wearable) {
    g.out.WriteLine("Sorry, but the ", adjective, " ", name, " can't be worn.");
  } else if (!noun.movable) {
    // The sentence repeats the verb the player typed, while the refusals below use the fixed verb
    // of the Handling.
    g.out.WriteLine("Sorry, but it is impossible to ", g.sentence.TypedVerb, " the ", name, ".");
  } else if (noun.weight > kAllowance) {
    // A noun over the allowance by itself is refused whatever the player holds. One of weight 60
    // passes here and fails only in LoadAllows, if more than 40 is carried already.
    g.out.WriteLine("Too heavy! You aren't strong enough to ", how.verb, " the ", name, ".");
  } else if (noun.size > kAllowance) {
    // LoadAllows writes its own refusal, so the chain needs no last branch for a load that is too
    // great.
    g.out.WriteLine("The ", name, " ", IsAre(g, n), " far too bulky to ", how.verb, ".");
  } else if (LoadAllows(g, noun, name)) {
    RelocateNoun(g, n, how.to);
    ClearPlacement(g, n);
    g.out.WriteLine(how.now, adjective, " ", name, ".");
    return true;
  }
  return false;
}

}  // namespace

void DoGet(Game& g, const std::string& word) {
  World& w = g.world;
  int16_t n = FindThing(g, word);
  std::string name = LowerCased(word);
  // The door is answered from the room's locked_door flag and never reaches HandToPlayer.
  if (name == "door") {
    g.out.WriteLine(w.RoomRec(g.state.CurrentRoom).locked_door ? "The door won't budge."
                                                               : "The doorway won't budge.");
    return;
  }
  // The order matters: win_on_take is read only after the noun has really been taken, so a refused
  // GET cannot win the game. The flag is set on the room where the taking happens.
  if (HandToPlayer(g, n, name, kTaking) && w.NounRec(n).win_on_take)
    w.RoomRec(g.state.CurrentRoom).wins_game = true;
}

void DoWear(Game& g, const std::string& word) {
  // The result is dropped, so win_on_take has no effect when a noun is worn straight from the
  // room.
  HandToPlayer(g, FindThing(g, word), LowerCased(word), kWearing);
}

void DoDrop(Game& g, const std::string& word) {
  World& w = g.world;
  int16_t n = FindThing(g, word);
  std::string name = LowerCased(word);
  std::string adjective = AdjectiveOf(g, n);
  int16_t loc = w.LocationOf(n);
  // Worn nouns are accepted too, which lets DoRemoveAll use this function.
  if (!w.IsNoun(n) || (loc != LOC_WORN && loc != LOC_CARRIED)) {
    g.out.WriteLine("You don't seem to have the ", adjective, " ", name, ".");
    return;
  }
  RelocateNoun(g, n, g.state.CurrentRoom);
  g.out.WriteLine("You ", g.sentence.TypedVerb, " the ", adjective, " ", name, ".");
}

void DoGetAll(Game& g) {
  int16_t room = g.state.CurrentRoom;
  // The filter leaves out weight and bulk. The load grows with each noun taken, so DoGet may
  // accept the first ones and refuse later ones.
  ForAll(
      g, [&](int, const Noun& n) { return n.location == room && n.movable; }, DoGet,
      "There is nothing here that can be taken!");
}

void DoWearAll(Game& g) {
  int16_t room = g.state.CurrentRoom;
  // A wearable noun that is not movable passes this filter and is then refused in HandToPlayer.
  ForAll(
      g, [&](int, const Noun& n) { return n.location == room && n.wearable; }, DoWear,
      "There is nothing here that can be worn!");
}

void DoDropAll(Game& g) {
  ForAll(
      g, [](int, const Noun& n) { return n.location == LOC_CARRIED; }, DoDrop,
      "You weren't carrying anything!");
}

void DoRemoveAll(Game& g) {
  // Removed things go to the room, not into the player's hands, since DoDrop does the work.
  ForAll(
      g, [](int, const Noun& n) { return n.location == LOC_WORN; }, DoDrop,
      "You weren't wearing anything!");
}

}  // namespace quorl
