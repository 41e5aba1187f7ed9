// PUT.
#include "verbs/putting.hpp"

#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Putting a noun in or near itself; true when that was refused.
bool RefusedAsItself(Game& g, int n, int m, const std::string& noun, const std::string& prep) {
  // Numbers are compared, not words, so two different words for the same noun are caught too.
  if (m != n) return false;
  g.out.WriteLine("Sorry, but it is impossible to ", g.sentence.TypedVerb, " the ", noun, " ", prep,
                  " itself!");
  return true;
}

// The creature refusals, the object first; true when one was given.
bool CreatureRefuses(Game& g, int n, int m, const std::string& noun, const std::string& object) {
  // When this returns false neither number is a creature, and the callers rely on that before they
  // take the noun records of both.
  if (g.world.IsCreature(m)) {
    g.out.WriteLine("Sorry, but the ", object, " won't let you.");
    return true;
  }
  if (g.world.IsCreature(n)) {
    g.out.WriteLine("Sorry, but the ", noun, " won't let you.");
    return true;
  }
  return false;
}

// Checks run from the object's presence to the creatures, the lid and the size; nothing changes
// until the final move.
void PutInto(Game& g, int n, const std::string& noun, const std::string& prep,
             const std::string& object_word) {
  World& w = g.world;
  int16_t m = FindThing(g, object_word);
  std::string object = LowerCased(object_word);
  if (RefusedAsItself(g, n, m, noun, prep)) return;
  if (!IsHere(g, m)) {
    g.out.WriteLine("Sorry, but there ", IsAre(g, m), " no ", object, " here.");
    return;
  }
  if (CreatureRefuses(g, n, m, noun, object)) return;
  // Only the two sizes are compared, and the noun must be strictly smaller: a container of size 5
  // takes a noun of size 4 but not one of 5. What already lies inside is not added up.
  const Noun& container = w.NounRec(m);
  // DoOpen opens only closable things, so one that is neither open nor closable is treated as no
  // container at all, while a closed one gets the hint that it isn't open.
  if (!container.open) {
    if (!container.closable)
      g.out.WriteLine("It is impossible to ", LowerCased(g.sentence.SentenceVerb), " the ", noun,
                      " ", prep, " the ", object);
    else
      g.out.WriteLine("The ", object, " isn't open!");
    return;
  }
  // A noun that would end up inside itself does not fit either.
  if (w.NounRec(n).size >= container.size || WouldContainItself(g, n, m)) {
    g.out.WriteLine("The ", noun, " won't fit ", prep, " the ", object, "!");
    return;
  }
  RelocateNoun(g, n, m);
  g.out.WriteLine("You have put the ", noun, " ", prep, " the ", object, ".");
}

// Puts n wherever the other noun lies, which is either a container that holds it or the other
// noun's own location with the placement written down.
void PlaceNear(Game& g, int n, const std::string& noun, const std::string& prep,
               const std::string& object_word) {
  World& w = g.world;
  int16_t m = FindThing(g, object_word);
  std::string object = LowerCased(object_word);
  if (RefusedAsItself(g, n, m, noun, prep)) return;
  int16_t where = EffectiveLocation(g, m);
  // Carried and worn objects get answers of their own before IsHere settles the rest, so nothing
  // is placed beside a thing on the player.
  if (where == LOC_CARRIED) {
    g.out.WriteLine("You are carrying the ", object, ".");
    return;
  }
  if (where == LOC_WORN) {
    g.out.WriteLine("You are wearing the ", object, ".");
    return;
  }
  if (!IsHere(g, m)) {
    g.out.WriteLine("There ", IsAre(g, m), " no ", object, " here!");
    return;
  }
  if (CreatureRefuses(g, n, m, noun, object)) return;
  Noun& thing = w.NounRec(n);
  Noun& other = w.NounRec(m);
  // Rooms and nouns share one range of location numbers: up to LastRoom the noun is held or lies
  // in a room, above that it is worn or inside another noun.
  bool held_or_lying = thing.location <= w.LastRoom;
  if (!held_or_lying && w.IsNoun(other.location)) {
    // Worn, or inside a container at hand: into the container the other noun lies in.
    int16_t c = other.location;
    std::string container = LowerCased(w.NounRec(c).name);
    // Here the sizes of both nouns together must stay below that of the container: 3 and 4 fit
    // into 8, but not into 7.
    if (thing.size + other.size >= w.NounRec(c).size || WouldContainItself(g, n, c)) {
      g.out.WriteLine("The ", noun, " won't fit in the ", container, " ", prep, " the ", object,
                      ".");
      return;
    }
    RelocateNoun(g, n, c);
    g.out.WriteLine("The ", noun, " ", IsAre(g, n), " now", " in the ", container, " ", prep,
                    " the ", object, ".");
    return;
  }
  // Held, lying in the room, or worn beside a thing that lies directly in the room: next to
  // the other noun, with the placement recorded.
  if (WouldContainItself(g, n, other.location)) {
    g.out.WriteLine("The ", noun, " won't fit ", prep, " the ", object, "!");
    return;
  }
  RelocateNoun(g, n, other.location);
  g.out.WriteLine("The ", noun, " ", IsAre(g, n), " now", " ", prep, " the ", object, ".");
  // The position is the phrase itself, such as "near the lamp", and anchor is the number of the
  // noun it mentions. That noun is marked as an anchor, so all three fields have to be kept in
  // agreement. Placing through a container, above, records none of them.
  thing.position = Cut(prep + " the " + object, kWordWidth);
  other.is_anchor = true;
  thing.anchor = m;
}

}  // namespace

void DoPut(Game& g, const std::string& noun_word, const std::string& preposition,
           const std::string& object_word) {
  World& w = g.world;
  // ALL is refused for either word, since everything below works on a single pair of numbers.
  if (noun_word == "ALL" || object_word == "ALL") {
    g.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  int16_t n = FindThing(g, noun_word);
  std::string noun = LowerCased(noun_word);
  if (!IsHere(g, n)) {
    g.out.WriteLine("Sorry, but there ", IsAre(g, n), " no ", noun, " here.");
    return;
  }
  // A creature has no noun record and passes this test; CreatureRefuses turns it down later.
  if (w.IsNoun(n) && !w.NounRec(n).movable) {
    g.out.WriteLine("Sorry, but it is impossible to move the ", noun, ".");
    return;
  }
  std::string prep = LowerCased(preposition);
  // The preposition alone decides between containing and placing beside; it is lowercased first
  // because it is both compared and printed.
  if (IsOneOf(prep, {"into", "inside", "in"})) {
    PutInto(g, n, noun, prep, object_word);
  } else if (IsOneOf(prep, {"under", "by", "on", "beside", "behind", "near", "with"})) {
    PlaceNear(g, n, noun, prep, object_word);
  } else {
    // An empty preposition ends here too, so PUT LAMP alone asks for a place.
    g.sentence.ParseFailed = true;
    g.out.WriteLine("Sorry, I don't understand what you mean.");
    g.out.WriteLine("You need to \"", g.sentence.TypedVerb, "\" the \"", noun, "\" some place.");
  }
}

}  // namespace quorl
