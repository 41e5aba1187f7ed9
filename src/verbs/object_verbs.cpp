// The object verbs.
#include "verbs/object_verbs.hpp"

#include "text/text.hpp"
#include "verbs/movement.hpp"
#include "verbs/taking.hpp"
#include "world/creature_words.hpp"
#include "world/description_texts.hpp"
#include "world/descriptions.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Carries out the verbs that work on a thing: turning, pushing, pulling, playing, eating,
// drinking, switching lights, reading and examining. The Operating verbs share Operate, which
// finds the thing, checks that it is here and then chooses a special passage, the thing's own text
// or a stock reply. Eating and drinking share TakeIn, which ends in Consume. TURN can pass through
// FlagClear to the light verbs, and DoRead falls back on the description that EXAMINE gives, which
// relies on the parsed sentence as well as on the word passed in.
enum class Operating { Turn, Push, Pull, Play, ChangeLocations };

// A text exists only if both its start and its length are at least 1, so a zeroed reference means
// there is none.
bool IsDefined(const DescrRef& ref) {
  return ref.first >= 1 && ref.count >= 1;
}

void NotANoun(Game& g, Operating verb, int n, const std::string& noun) {
  GameOutput& out = g.out;
  switch (verb) {
    case Operating::Turn:
      out.WriteLine("I don't know how to turn the ", noun);
      break;
    case Operating::Push:
      // PUSH is the one verb here that treats creatures apart. The replies depend on gender and
      // hostility, but touching a creature changes nothing in its record.
      if (g.world.IsCreature(n)) {
        const Creature& c = g.world.CreatureRec(n);
        std::size_t k = GenderIndex(c);
        if (k == 0)
          out.WriteLine("The ", noun,
                        c.hostile ? " growls and snaps at your hand as you "
                                  : " makes a pleasant sound as you pat it ",
                        c.hostile ? "reach toward it." : "gently on the head.");
        else if (c.hostile)
          out.WriteLine("The ", noun, " scowls and pushes your hand away as you ", "reach toward ",
                        kObjectPronoun[k], ".");
        else
          out.WriteLine("The ", noun, " smiles as your hand touches ", kObjectPronoun[k], ".");
      } else {
        out.WriteLine("Nothing happens when you touch the ", noun);
      }
      break;
    case Operating::Pull:
      out.WriteLine("Pulling the ", noun, " doesn't seem possible.");
      break;
    case Operating::Play:
      out.WriteLine("Playing with the ", noun, " doesn't make much sense!");
      break;
    case Operating::ChangeLocations:
      out.WriteLine("To \"", g.sentence.TypedVerb, "\" the ", noun, " doesn't make much sense!");
      break;
  }
}

// The ability flag and the text block of each verb (CHANGE_LOCATIONS has neither).
bool HasAbility(const Noun& n, Operating verb) {
  switch (verb) {
    case Operating::Turn:
      return n.turnable;
    case Operating::Push:
      return n.pushable;
    case Operating::Pull:
      return n.pullable;
    case Operating::Play:
      return n.playable;
    case Operating::ChangeLocations:
      // With no flag of its own this verb always passes, so PassageRule alone decides whether the
      // thing leads anywhere. When it does not, Operate goes on to FlagClear.
      return true;
  }
  return false;
}

std::pair<const char*, TextKind> TextBlockOf(Operating verb) {
  switch (verb) {
    case Operating::Turn:
      return {"TURN_DESCR", TextKind::Turn};
    case Operating::Push:
      return {"PUSH_DESCR", TextKind::Push};
    case Operating::Pull:
      return {"PULL_DESCR", TextKind::Pull};
    // Only PLAY arrives here, because Operate keeps CHANGE_LOCATIONS away from the text blocks.
    default:
      return {"PLAY_DESCR", TextKind::Play};
  }
}

void NoTextBlock(Game& g, Operating verb, int n, const std::string& noun) {
  GameOutput& out = g.out;
  switch (verb) {
    case Operating::Turn:
      out.WriteLine("Turning the ", noun, " doesn't seem to accomplish anything.");
      break;
    case Operating::Push:
      out.WriteLine("The ", noun, " cleverly ignores your touch.");
      break;
    case Operating::Pull:
      out.WriteLine("Pulling the ", noun, " doesn't seem to affect ", ItThem(g, n), " any.");
      break;
    case Operating::Play:
      out.WriteLine("You play with the ", noun, " for a while. ", "Nothing significant happens.");
      break;
    case Operating::ChangeLocations:
      break;
  }
}

void FlagClear(Game& g, Operating verb, int n, const std::string& noun,
               const std::string& preposition) {
  GameOutput& out = g.out;
  switch (verb) {
    case Operating::Turn:
      // A light source that is not turnable is switched instead of turned. One that is turnable
      // never gets this far, as Operate has already answered with its text or a stock reply.
      if (g.world.NounRec(n).light_source) {
        // Only ON lights it. Any other preposition, or none at all, puts it out.
        if (preposition == "ON")
          DoLight(g, noun);
        else
          DoExtinguish(g, noun);
      } else {
        out.WriteLine("You can't seem to turn the ", noun, ".");
      }
      break;
    case Operating::Push:
      out.WriteLine("The ", noun, " cleverly resists your touch.");
      break;
    case Operating::Pull:
      out.WriteLine("Pulling on the ", noun, " doesn't seem to work.");
      break;
    case Operating::Play:
      // Playing gets the same reply whether the flag is missing or only the text is.
      NoTextBlock(g, verb, n, noun);
      break;
    case Operating::ChangeLocations:
      out.WriteLine("You ", g.sentence.TypedVerb, " the ", noun, " for a while. ",
                    "Nothing significant happens.");
      break;
  }
}

void Operate(Game& g, Operating verb, const std::string& noun_word, const std::string& preposition,
             const std::string& object_word) {
  World& w = g.world;
  // PLAY and CHANGE_LOCATIONS are called with an empty object, so the object word is tested for
  // ALL only with the other three verbs.
  bool object_counts =
      verb == Operating::Turn || verb == Operating::Push || verb == Operating::Pull;
  if (noun_word == "ALL" || (object_counts && object_word == "ALL")) {
    g.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  std::string word = noun_word;
  // When TURN comes without a noun, the thing is taken from the object word instead.
  if (verb == Operating::Turn && noun_word.empty()) word = object_word;
  // These two verbs receive no object word, so if the noun names nothing, the object is fetched
  // from the parsed sentence. With an empty object there the noun stays, and the replies use it.
  if ((verb == Operating::Play || verb == Operating::ChangeLocations) &&
      FindThing(g, noun_word) == 0 && !g.sentence.SentenceObject.empty())
    word = g.sentence.SentenceObject;
  int16_t n = FindThing(g, word);
  std::string noun = LowerCased(word);
  if (!IsHere(g, n)) {
    g.out.WriteLine("I see no ", noun, " here.");
    return;
  }
  // This must come before NounRec is read: something can be here without being a noun, a creature
  // for example.
  if (!w.IsNoun(n)) {
    NotANoun(g, verb, n, noun);
    return;
  }
  const Noun& thing = w.NounRec(n);
  bool able = HasAbility(thing, verb);
  const Room& room = w.RoomRec(g.state.CurrentRoom);
  // The passage takes precedence over the thing's own text. The verb must also be one the thing
  // allows: a key that is pushable but not turnable opens the way with PUSH, not with TURN.
  if (PassageRule(g, n) && able && w.IsRoom(room.passage_room)) {
    UseSpecialPassage(g, room.passage_room);
    return;
  }
  if (able && verb != Operating::ChangeLocations) {
    auto [kind_word, kind] = TextBlockOf(verb);
    // A thing that has the ability but no text of its own still gets a reply, from NoTextBlock.
    if (IsDefined(w.refs.At(kind, n))) {
      ShowText(g, kind_word, n);
      g.out.BlankLine();
    } else {
      NoTextBlock(g, verb, n, noun);
    }
    return;
  }
  FlagClear(g, verb, n, noun, preposition);
}

void Consume(Game& g, const std::string& word) {
  g.out.WriteLine("The ", word, " slides down your throat, and your stomach quickly is full.");
  int16_t n = FindThing(g, word);
  if (!g.world.IsNoun(n)) return;
  Noun& noun = g.world.NounRec(n);
  // Only a movable thing is used up. Something fixed stays in place and can be eaten or drunk from
  // again.
  if (noun.movable) {
    // The item count is lowered at the old location, so this has to happen before the location is
    // overwritten.
    AdjustItemCount(g, noun.location, -1);
    noun.location = LOC_NOWHERE;
  }
  // Poison works whether or not the thing was used up. The death is only marked here, after the
  // ordinary swallowing message.
  if (noun.poisonous) {
    g.out.WriteLine("After only a moment, you begin to sense a bitter taste,");
    g.out.WriteLine("and your vision blurs. In only seconds, you slip to your");
    g.out.WriteLine("knees and your throat closes. You gasp unsuccessfully");
    g.out.WriteLine("for air.");
    g.state.PlayerDead = true;
  }
}

enum class Intake { Eat, Drink };

void TakeIn(Game& g, Intake how, const std::string& word) {
  World& w = g.world;
  // A pointer to member selects the flag once, so the ALL filter and the single-thing test below
  // always check the same property.
  bool Noun::*flag = how == Intake::Eat ? &Noun::edible : &Noun::drinkable;
  if (word == "ALL") {
    // The filter takes things that are here and have the flag, and the action calls TakeIn again
    // with a single name. A thing reached through ALL thus meets the same checks and replies as
    // one named alone.
    ForAll(
        g, [&](int n, const Noun& noun) { return IsHere(g, n) && noun.*flag; },
        [how](Game& game, const std::string& name) { TakeIn(game, how, name); },
        how == Intake::Eat ? "There's nothing here to eat!" : "There's nothing here to drink!");
    return;
  }
  int16_t n = FindThing(g, word);
  std::string noun = LowerCased(word);
  if (!IsHere(g, n)) {
    if (how == Intake::Eat)
      g.out.WriteLine("The ", noun, " ", IsAre(g, n), " not here to eat!");
    else
      g.out.WriteLine("The ", noun, " ", "is not here to drink.");
    return;
  }
  // Creatures and things without the flag fall through to the joking refusals, with nothing
  // changed.
  if (w.IsNoun(n) && w.NounRec(n).*flag) {
    Consume(g, noun);
  } else if (how == Intake::Eat) {
    g.out.WriteLine("Eat the ", noun, "?  You must be kidding!");
  } else {
    g.out.WriteLine("You must be joking about drinking the ", noun, "!");
  }
}

void SwitchLight(Game& g, const std::string& word, bool light) {
  World& w = g.world;
  // The word is put back into upper case for the lookup because FlagClear passes it on already
  // lower-cased.
  int16_t n = FindThing(g, TrimmedUpper(word));
  std::string noun = LowerCased(word);
  if (!w.IsNoun(n) || !w.NounRec(n).light_source) {
    g.out.WriteLine("Sorry, I don't know how to do that with the ", noun);
    return;
  }
  Noun& lamp = w.NounRec(n);
  // The reply echoes the player's wording: LIGHT gives "now lit!", while TURN with ON reaches the
  // same code and gives "now on!".
  bool own_verb = g.sentence.SentenceVerb == (light ? "LIGHT" : "EXTINGUISH");
  const char* ending;
  if (light) {
    // The ending depends on the state before the change, so it must be chosen before lamp.on is
    // set. Lighting a lamp that is already on leaves it on and only changes the reply.
    ending = lamp.on ? (own_verb ? " already lit!" : " already on!")
                     : (own_verb ? " now lit!" : " now on!");
    lamp.on = true;
  } else {
    ending = lamp.on ? (own_verb ? " now extinguished!" : " now off!")
                     : (own_verb ? " not even lit!" : " not even on!");
    lamp.on = false;
  }
  g.out.WriteLine("The ", noun, " ", IsAre(g, n), ending);
}

// What EXAMINE says of the thing a word names, once there is light to see it by.
void DescribeExamined(Game& g, std::string_view word) {
  World& w = g.world;
  const SentenceState& s = g.sentence;
  std::string wanted = TrimmedUpper(word);
  // The test looks at the noun of the sentence, not at the word passed in.
  if (s.SentenceNoun == "ALL") {
    g.out.WriteLine("Not everything at once! Pick one thing at a time!");
    return;
  }
  // This answers for doors that are not things in this room. Only the room's locked_door flag
  // decides between the two replies.
  if (s.SentenceNoun == "DOOR" && EffectiveLocation(g, s.NounNumber) != g.state.CurrentRoom) {
    bool locked = w.IsRoom(g.state.CurrentRoom) && w.RoomRec(g.state.CurrentRoom).locked_door;
    g.out.WriteLine(locked ? "It looks like a solid, locked door."
                           : "The doors here all look pretty much like doors.");
    return;
  }
  // Number 0, for a noun that names nothing, takes this path as well, so the creature lookup below
  // runs only for a number that is neither 0 nor a noun.
  if (s.NounNumber == 0 || w.IsNoun(s.NounNumber)) {
    if (!IsHere(g, s.NounNumber))
      g.out.WriteLine("I see no ", LowerCased(wanted), " here.");
    else
      ShowText(g, "NOUN_DESCR", s.NounNumber);
    return;
  }
  int16_t c = FindCreature(g, wanted);
  // The test for 0 must stay first, as it keeps CreatureRec from being asked for a creature that
  // was not found.
  if (c == 0 || w.CreatureRec(c).location != g.state.CurrentRoom)
    g.out.WriteLine("The ", LowerCased(wanted), " isn't here.");
  else
    ShowText(g, "CREATURE_DESCR", c);
}

}  // namespace

void DoTurn(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object) {
  Operate(g, Operating::Turn, noun, preposition, object);
}
void DoPush(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object) {
  Operate(g, Operating::Push, noun, preposition, object);
}
void DoPull(Game& g, const std::string& noun, const std::string& preposition,
            const std::string& object) {
  Operate(g, Operating::Pull, noun, preposition, object);
}
void DoPlay(Game& g, const std::string& noun) {
  // The empty strings mean that Operate has only the noun to go by, and turns to the sentence's
  // object if that names nothing.
  Operate(g, Operating::Play, noun, "", "");
}
void DoChangeLocations(Game& g, const std::string& noun) {
  Operate(g, Operating::ChangeLocations, noun, "", "");
}
void DoEat(Game& g, const std::string& noun) {
  TakeIn(g, Intake::Eat, noun);
}
void DoDrink(Game& g, const std::string& noun) {
  TakeIn(g, Intake::Drink, noun);
}
void DoLight(Game& g, const std::string& noun) {
  SwitchLight(g, noun, true);
}
void DoExtinguish(Game& g, const std::string& noun) {
  SwitchLight(g, noun, false);
}

void DoRead(Game& g, const std::string& word) {
  if (word == "ALL") {
    g.out.WriteLine("Not everything at once - one at a time!");
    return;
  }
  int16_t n = FindThing(g, word);
  std::string noun = LowerCased(word);
  if (!IsHere(g, n)) {
    g.out.WriteLine("The ", noun, " ", IsAre(g, n), " not here --", " which makes ", ItThem(g, n),
                    " difficult to read!");
    return;
  }
  // The noun test guards the record. A creature or an unreadable thing goes on to the description
  // below.
  if (g.world.IsNoun(n) && g.world.NounRec(n).readable) {
    ShowText(g, "TEXT", n);
    return;
  }
  g.out.WriteLine("It is somewhat difficult to read the ", noun, "...let me try to describe ",
                  ItThem(g, n), ".");
  // The original word is passed, not the lower-cased copy, which serves only for the replies.
  DescribeExamined(g, word);
}

void DoExamine(Game& g, std::string_view noun) {
  if (HasLight(g)) {
    DescribeExamined(g, noun);
  } else if (g.world.RoomRec(g.state.CurrentRoom).light == 1) {
    g.out.WriteLine("It is pitch black.  You can examine nothing, not even your hands.");
  } else {
    g.out.WriteLine("For some reason, you can't see or examine anything here.");
  }
}

}  // namespace quorl
