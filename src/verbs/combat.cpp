// Combat.
#include "verbs/combat.hpp"

#include <utility>

#include "parser/vocabulary.hpp"
#include "text/text.hpp"
#include "verbs/taking.hpp"
#include "world/creature_words.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Resolves attacks, shots and throws at creatures and things, and lets hostile creatures strike
// back. DoAttack hands its words on to DoShoot or DoThrow when a WITH object names a noun, and
// otherwise plays out a bare-handed struggle. A hostile creature that survives a hit has its
// attack_count raised, and HostileCreaturesAct compares that count with attack_limit to decide
// whether the player dies. Lookups run on the words as received, which are then lower-cased for
// the replies.
bool RefusesAll(Game& g, const std::string& noun, const std::string& object) {
  if (noun != "ALL" && object != "ALL") return false;
  g.out.WriteLine("Not everything at once - one at a time!");
  return true;
}

// Thrown things land in the room, splash away, or go into what they hit.
void MoveThrown(Game& g, int x, int16_t loc, bool clear_placement) {
  // The test must come before the move. When it holds, nothing changes: the thing keeps both its
  // old location and its placement.
  if (WouldContainItself(g, x, loc)) return;
  RelocateNoun(g, x, loc);
  // Landing on the floor of the room or inside an open target clears the placement. Evaporating,
  // or landing beside a closed target, leaves it alone.
  if (clear_placement) ClearPlacement(g, x);
}

// What a direct hit with a thrown thing does: a hostile creature hit by its killer weapon
// fades away, any other hostile one is grazed or soaked and attacks again; a friendly one fades
// away or only retreats. A drink evaporates; anything else falls to the floor.
void ReportThrowHit(Game& g, Creature& cr, int16_t x, std::string_view noun,
                    std::string_view object, bool killer) {
  GameOutput& out = g.out;
  const Noun& thing = g.world.NounRec(x);
  std::size_t k = GenderIndex(cr);
  // The killer test precedes the drinkable one, so a drink that is the killer weapon also destroys
  // the creature, and then falls to the floor instead of evaporating.
  if (cr.hostile && killer) {
    out.WriteLine("The ", object, " ", kScreamWord[k], " angrily and writhes in agony as");
    out.WriteLine(kSubjectPronoun[k], " fades away.                          ");
    // Location 0 is no room, so the creature no longer matches CurrentRoom in the throw and shot
    // checks or in HostileCreaturesAct. Its record stays in the table.
    cr.location = 0;
    MoveThrown(g, x, g.state.CurrentRoom, true);
  } else if (cr.hostile && !thing.drinkable) {
    out.WriteLine("Unfortunately, the ", noun, " merely grazes the old  ", object, "'s", " head,");
    out.WriteLine("and appears to make ", kObjectPronoun[k], " quite angry.");
    MoveThrown(g, x, g.state.CurrentRoom, true);
    // The count is only raised here; the answer comes in HostileCreaturesAct. From a count of 0
    // and a limit of 3, the third such hit gives 3 >= 3, and in a lit room the creature then
    // kills.
    ++cr.attack_count;
  } else if (cr.hostile) {
    out.WriteLine("The ", noun, " splashes against the ", object, " soaking ", kObjectPronoun[k],
                  " and");
    out.WriteLine("clearly angering ", kObjectPronoun[k], ". Although the ", noun,
                  " evaporates quickly,");
    out.WriteLine("the ", object, " doesn't seem to like you.");
    // The drink is used up: it goes to LOC_NOWHERE instead of the room, so it can't be picked up
    // again from the floor.
    MoveThrown(g, x, LOC_NOWHERE, false);
    ++cr.attack_count;
  } else if (killer) {
    out.WriteLine("The ", object, " ", kScreamWord[k], " and gives you a puzzled look, as if");
    out.WriteLine(kSubjectPronoun[k], " couldn't understand why you would want to hurt ",
                  kObjectPronoun[k], ".");
    out.WriteLine(kCapitalPronoun[k],
                  " writhes in agony and fades away.                         ,");
    out.WriteLine("but never seems even a bit angry; only confused, upset, and perhaps betrayed.");
    cr.location = 0;
    MoveThrown(g, x, g.state.CurrentRoom, true);
  } else {
    out.WriteLine("The ", object, " ", kScreamWord[k], " and gives you a puzzled look,");
    out.WriteLine("clearly confused by your actions. ", kCapitalPronoun[k], " retreats a");
    out.WriteLine("few inches, watching you more carefully than before, but");
    out.WriteLine("still doesn't seem hostile.");
    MoveThrown(g, x, g.state.CurrentRoom, true);
  }
}

// Possession is checked before the creature's presence, so when both fail only the missing thing
// is reported. The words are DoThrow's own copies, and lower-casing them here does not alter the
// parsed sentence.
void ThrowAtCreature(Game& g, std::string& noun, std::string& preposition, std::string& object) {
  World& w = g.world;
  GameOutput& out = g.out;
  int16_t c = FindCreature(g, object);
  int16_t x = FindThing(g, noun);
  int16_t held = EffectiveLocation(g, x);
  // Worn things may be thrown as well as carried ones. A thing lying in the room is refused,
  // whereas DoShoot picks such a weapon up by itself.
  if (!w.IsNoun(x) || (held != LOC_CARRIED && held != LOC_WORN)) {
    out.WriteLine("You don't have the ", LowerCased(noun), ".");
    return;
  }
  // The number has to be tested before CreatureRec is read, because NamesCreature in DoThrow can
  // accept a word for which FindCreature gives no creature.
  if (!w.IsCreature(c) || w.CreatureRec(c).location != g.state.CurrentRoom) {
    out.WriteLine("Sorry, but there is no ", LowerCased(object), " here to ", g.sentence.TypedVerb,
                  " ", LowerCased(preposition), ".");
    return;
  }
  noun = LowerCased(noun);
  object = LowerCased(object);
  Creature& cr = w.CreatureRec(c);
  bool killer = cr.killer_weapon == x;
  // A harmless drink thrown at a friendly creature ends here with attack_count untouched. The last
  // branch of ReportThrowHit therefore only has to deal with things that are not drinkable.
  if (!cr.hostile && !killer && w.NounRec(x).drinkable) {
    out.WriteLine("The ", noun, " flies through the air and splashes onto the ", object, ".");
    out.WriteLine("The ", object, " shakes off the ", noun, ", which evaporates quickly.");
    out.WriteLine("The ", object, " seems quite puzzled by your actions, but still doesn't");
    out.WriteLine("seem hostile.");
    MoveThrown(g, x, LOC_NOWHERE, false);
    return;
  }
  out.WriteLine("The ", noun, " flies through the air toward the ", object, ".");
  out.WriteLine("It's a direct hit!");
  ReportThrowHit(g, cr, x, noun, object, killer);
}

void ThrowAtThing(Game& g, std::string noun, std::string preposition, std::string object) {
  World& w = g.world;
  GameOutput& out = g.out;
  int16_t x = FindThing(g, noun);
  int16_t t = FindThing(g, object);
  noun = LowerCased(noun);
  object = LowerCased(object);
  preposition = LowerCased(preposition);
  // Numbers are compared, not words, so two words that FindThing resolves to the same thing also
  // count as throwing it at itself. This reply comes before the check that the player holds it.
  if (x == t) {
    out.WriteLine("Sorry, but it is impossible to ", g.sentence.TypedVerb, " the ", noun, " ",
                  preposition, " itself!");
    return;
  }
  int16_t held = EffectiveLocation(g, x);
  if (!w.IsNoun(x) || (held != LOC_CARRIED && held != LOC_WORN)) {
    out.WriteLine("You don't have the ", noun, ".");
    return;
  }
  // The target has to be in the room itself. One that the player carries or wears has a different
  // effective location and is refused.
  if (EffectiveLocation(g, t) != g.state.CurrentRoom) {
    out.WriteLine("There ", IsAre(g, t), " no ", object, " here.");
    return;
  }
  bool liquid = w.NounRec(x).drinkable;
  // A target that is not a noun has no record to read and counts as closed, so things bounce off
  // it and drinks splash against it.
  bool open = w.IsNoun(t) && w.NounRec(t).open;
  std::string_view it = ItThem(g, t);
  if (liquid) {
    out.WriteLine("The ", noun, " flies through the air toward the ", object,
                  open ? ", and sloshes" : ", and splashes");
    out.WriteLine(open ? "into and around " : "against ", it,
                  ". For a moment, everything is soaked with ", noun, ",");
    out.WriteLine("but the liquid quickly evaporates.");
    MoveThrown(g, x, LOC_NOWHERE, false);
  } else if (!open) {
    out.WriteLine("The ", noun, " flies through the air toward the ", object, ", and lands");
    out.WriteLine("with a \"thud\" next to ", it, ".");
    // The thing lands beside the target, so it is given the target's own location and not the
    // target's number.
    MoveThrown(g, x, w.LocationOf(t), false);
  } else {
    out.WriteLine("The ", noun, " flies through the air toward the ", object, ", and lands");
    out.WriteLine("in ", it, " with a \"thunk.\"");
    // Here the target's number serves as the location, which puts the thing inside it. This is the
    // call where a container could end up within itself, the case MoveThrown tests for.
    MoveThrown(g, x, t, true);
  }
}

// Death is only a mark in the state. The loop in HostileCreaturesAct goes on afterwards, so
// another creature can still act in the same turn.
void CreatureKillsPlayer(Game& g, int c) {
  Creature& cr = g.world.CreatureRec(c);
  GameOutput& out = g.out;
  out.BlankLine();
  out.WriteLine("The ", LowerCased(cr.name), " seems to calm down for a moment,");
  out.WriteLine("but suddenly attacks.");
  if (cr.gender == 0) {
    out.WriteLine("His mouth opens to reveal");
    out.WriteLine("teeth grotesquely out of proportion to the rest");
    out.WriteLine("of its body, a fact you notice as those same");
    out.WriteLine("teeth tear your flesh into tiny pieces.");
  } else {
    out.WriteLine("Hands suddenly grasp our throat and begin to");
    out.WriteLine("squeeze and squeeze and squeeze!!");
    out.WriteLine("You fight for breath, but the struggle is in vain.");
  }
  // Only the counter that led to the attack is reset. If attack_count stayed at its limit, the
  // creature would strike again the next time HostileCreaturesAct found it with the player in the
  // light.
  if (cr.attack_count >= cr.attack_limit)
    cr.attack_count = 0;
  else
    cr.turns_with_player = 0;
  g.state.PlayerDead = true;
}

}  // namespace

// Sorts an attack into a shot, a throw or a bare-handed attempt. The first two are left wholly to
// DoShoot and DoThrow, with their own checks and replies.
void DoAttack(Game& g, std::string noun, std::string preposition, std::string object) {
  World& w = g.world;
  GameOutput& out = g.out;
  if (RefusesAll(g, noun, object)) return;
  if (!NamesCreature(g, noun)) {
    out.WriteLine("It would really make more sense to specify some living thing");
    out.WriteLine("to ", g.sentence.TypedVerb,
                  ". Hostility really requires a target of some sort.");
    return;
  }
  int16_t c = FindCreature(g, noun);
  // Only WITH introduces a weapon. After another preposition o is 0, and the attack is made with
  // bare hands whatever the object says.
  int16_t o = preposition == "WITH" ? FindThing(g, object) : 0;
  // Shots left are not looked at here, so an empty weapon still goes to DoShoot, which reports it
  // as empty. It is not thrown instead.
  if (w.IsNoun(o) && w.NounRec(o).can_shoot) {
    DoShoot(g, noun, preposition, object);
    return;
  }
  if (o >= kFirstNoun) {
    // The words change places: ATTACK X WITH Y becomes THROW Y AT X, because DoThrow expects the
    // thing thrown as its noun.
    DoThrow(g, object, "AT", noun);
    return;
  }
  noun = LowerCased(noun);
  if (!w.IsCreature(c)) {
    // A word that names a creature only after a noun of the same name: no creature to grasp.
    out.WriteLine("There is no ", noun, " here.");
    return;
  }
  Creature& cr = w.CreatureRec(c);
  std::size_t k = GenderIndex(cr);
  out.WriteLine("[With your bare hands]");
  out.WriteLine("You grab the ", noun, " with your hands and attempt to");
  if (cr.hostile) {
    out.WriteLine("strangle ", kObjectPronoun[k], ". ", kCapitalPronoun[k],
                  " slips easily from your grasp and");
    out.WriteLine(kSnarlWord[k], " at you, preparing to respond with an attack. ");
    out.WriteLine("You leap out of way just in time.");
    out.BlankLine();
    // Bare hands never hurt the creature but provoke it as much as a failed throw or shot. The
    // friendly branch below changes no state at all.
    ++cr.attack_count;
  } else {
    out.WriteLine("strangle ", kObjectPronoun[k], ". ", kCapitalPronoun[k],
                  " writhes in your fingers, and slips");
    out.WriteLine("free, scratching you in the process. ", kCapitalPronoun[k], " crawls away");
    out.WriteLine("from you, gasping for breath.");
    out.WriteLine(" The ", noun, " seems puzzled and confused by your");
    out.WriteLine("actions, and seems upset, but not hostile.");
  }
}

namespace {

// What a direct hit does: a hostile creature hit by its killer weapon fades away, any other
// hostile one is wounded and attacks again; a friendly one fades away or is only wounded.
void ReportShotHit(Game& g, Creature& cr, std::string_view noun, bool killer) {
  GameOutput& out = g.out;
  std::size_t k = GenderIndex(cr);
  if (cr.hostile && killer) {
    out.WriteLine("The ", noun, " ", kScreamWord[k], " angrily, and writhes in agony and ");
    out.WriteLine("fades away.                          ");
    cr.location = 0;
  } else if (cr.hostile) {
    out.WriteLine("The ", noun, " ", kScreamWord[k], " angrily, and falls to the floor");
    out.WriteLine("for a moment. Then ", kSubjectPronoun[k], " leaps up and eyes you quite");
    out.WriteLine("angrily. Though wounded, ", kSubjectPronoun[k], " seems no less dangerous");
    out.WriteLine("or hostile.");
    // Shots, throws and strangling share this counter, so one of each is enough to reach a limit
    // of 3.
    ++cr.attack_count;
  } else if (killer) {
    out.WriteLine("The ", noun, " ", kScreamWord[k], " and gives you a puzzled look");
    out.WriteLine("as if ", kSubjectPronoun[k], " couldn't understand why you would want");
    out.WriteLine("to hurt ", kObjectPronoun[k], ". ", kCapitalPronoun[k],
                  " writhes in agony and fades away, but never ");
    out.WriteLine("seems even a bit angry; only confused and a bit betrayed.              ");
    out.WriteLine("                     ");
    cr.location = 0;
  } else {
    // The wound exists only in the text: a friendly creature stays friendly, and its attack_count
    // does not move.
    out.WriteLine("The ", noun, " is knocked back by the force of the shot, and ", kScreamWord[k]);
    out.WriteLine("as ", kSubjectPronoun[k], " falls to the floor. After a moment,");
    out.WriteLine(kSubjectPronoun[k], " rises, wounded and confused by your unexpected actions.");
    out.WriteLine(kCapitalPronoun[k], " retreats a few inches, watching you more carefully than ");
    out.WriteLine("before, but still doesn't seem hostile.");
  }
}

}  // namespace

// Brings both word orders into one form, creature as noun and weapon as object, and then checks
// weapon and target before anything changes. A refused shot costs no ammunition and moves nothing.
void DoShoot(Game& g, std::string noun, std::string preposition, std::string object) {
  World& w = g.world;
  GameOutput& out = g.out;
  if (RefusesAll(g, noun, object)) return;
  // SHOOT Y AT X is turned into SHOOT X WITH Y, so everything below can take the noun as the
  // target and the object as the weapon.
  if (preposition == "AT") {
    std::swap(noun, object);
    preposition = "WITH";
  }
  if (!NamesCreature(g, noun)) {
    out.WriteLine("It would really make more sense to specify some living");
    out.WriteLine("creature. Hostility really requires a target of some sort.");
    return;
  }
  // The noun is captured by reference and printed as it stands at the time of the call. Both calls
  // come after it has been lower-cased.
  auto need_weapon = [&] {
    out.WriteLine("You need to specify what you want to use to ", "shoot at the ", noun, "!");
  };
  if (!NamesNoun(g, object) || preposition.size() <= 1) {
    object = LowerCased(object);
    noun = LowerCased(noun);
    // A missing preposition or weapon word asks for a weapon. A full phrase whose object names no
    // noun gets the reply that it makes little sense.
    if (preposition.size() <= 1 || object.size() <= 1)
      need_weapon();
    else
      out.WriteLine("Using the ", object, " to kill the ", noun, " doesn't make much sense!");
    return;
  }
  int16_t c = FindCreature(g, noun);
  int16_t weapon = FindThing(g, object);
  noun = LowerCased(noun);
  object = LowerCased(object);
  if (preposition.size() <= 1 || object.size() <= 1) {
    need_weapon();
    return;
  }
  int16_t where = EffectiveLocation(g, weapon);
  // The weapon may be carried or lie in the room. The result is kept, since it decides further
  // down whether the weapon must first be picked up.
  if (where != g.state.CurrentRoom && where != LOC_CARRIED) {
    out.WriteLine("Sorry, but there is no ", object, " here.");
    return;
  }
  if (!w.IsNoun(weapon) || !w.NounRec(weapon).can_shoot) {
    out.WriteLine("You can't seem to get the ", object, " to shoot!");
    return;
  }
  Noun& gun = w.NounRec(weapon);
  // This check keeps the count from going below zero when a shot is taken off at the end. It
  // precedes the search for the target, so an empty weapon is reported even if the creature is
  // absent.
  if (gun.shots < 1) {
    out.WriteLine("The ", object, " seems to be empty!");
    return;
  }
  if (!w.IsCreature(c) || w.CreatureRec(c).location != g.state.CurrentRoom) {
    out.WriteLine("There is no ", noun, " here.");
    return;
  }
  // The weapon is picked up only now, after the last check, so a refused shot leaves it lying
  // where it was.
  if (where == g.state.CurrentRoom) {
    out.WriteLine("You reach down to get the ", object, ".  You fumble and almost drop it.");
    RelocateNoun(g, weapon, LOC_CARRIED);
  }
  Creature& cr = w.CreatureRec(c);
  out.WriteLine("You aim the ", object, " at the ", noun, " and pull the trigger.");
  out.WriteLine("It's a direct hit!");
  ReportShotHit(g, cr, noun, cr.killer_weapon == weapon);
  // Each shot fired costs one, whatever its effect. With shots at 1 this leaves 0, and the next
  // attempt stops at the empty-weapon reply.
  --gun.shots;
}

void DoThrow(Game& g, std::string noun, std::string preposition, std::string object) {
  if (RefusesAll(g, noun, object)) return;
  // THROW without a preposition has no target and is the same as dropping the thing.
  if (preposition.empty()) {
    DoDrop(g, noun);
    return;
  }
  // The accepted prepositions all lead to the same handling. Which one was used matters only for
  // the wording of some replies.
  if (!IsOneOf(preposition, {"INTO", "INSIDE", "IN", "ACROSS", "TO", "AT"})) {
    g.out.WriteLine(" I don't understand what you mean.");
    return;
  }
  if (NamesCreature(g, object))
    ThrowAtCreature(g, noun, preposition, object);
  else
    ThrowAtThing(g, noun, preposition, object);
}

void HostileCreaturesAct(Game& g) {
  World& w = g.world;
  // Nothing here moves the player or changes the number of creatures (a death only marks him
  // dead), so the room and the records are taken once.
  const int16_t room = g.state.CurrentRoom;
  std::span<const Creature> creatures = std::as_const(w).Creatures();
  for (std::size_t k = 0; k < creatures.size(); ++k) {
    // Read first: only a creature whose count changes is handed out for a change.
    const Creature& seen = creatures[k];
    // The span counts from 0 but creature numbers from kFirstCreature, so element 0 is creature
    // kFirstCreature.
    int c = kFirstCreature + static_cast<int>(k);
    if (seen.location != room) {
      // Most creatures are elsewhere: only a count of turns with the player goes.
      if (seen.turns_with_player != 0) w.CreatureRec(c).turns_with_player = 0;
      continue;
    }
    // In the dark no creature is a threat: it neither attacks nor loses patience, however high its
    // attack_count already is.
    bool threat = seen.hostile && HasLight(g);
    // Provocation is tested before patience. On such a turn turns_with_player is not advanced.
    if (seen.attack_count >= seen.attack_limit && threat) {
      CreatureKillsPlayer(g, c);
    } else if (seen.patience > 0 && threat) {
      // Patience of 0 or less never runs out. Such a creature kills only through attack_count.
      Creature& cr = w.CreatureRec(c);
      ++cr.turns_with_player;
      // With a patience of 5, turns 1 and 2 pass in silence, turns 3 and 4 give the warning
      // because they exceed 5 - 3 = 2, and turn 5 kills. With a patience of 1 the first turn kills
      // without warning.
      if (cr.turns_with_player == cr.patience)
        CreatureKillsPlayer(g, c);
      else if (cr.turns_with_player > cr.patience - 3)
        g.out.WriteLine("  The ", LowerCased(cr.name), " seems to be getting angrier!");
    } else if (seen.turns_with_player != 0) {
      // A friendly creature, a dark room or a lack of patience to lose brings us here. The count
      // starts again from zero, so only unbroken turns in the light add up.
      w.CreatureRec(c).turns_with_player = 0;
    }
  }
}

}  // namespace quorl
