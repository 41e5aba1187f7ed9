// The verb dispatcher.
#include "verbs/dispatch.hpp"

#include "format/verb_names.hpp"
#include "screen/game_output.hpp"
#include "text/text.hpp"
#include "verbs/combat.hpp"
#include "verbs/movement.hpp"
#include "verbs/object_verbs.hpp"
#include "verbs/opening.hpp"
#include "verbs/player_verbs.hpp"
#include "verbs/putting.hpp"
#include "verbs/quit.hpp"
#include "verbs/saving.hpp"
#include "verbs/taking.hpp"
#include "verbs/talking.hpp"
#include "world/location.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

// True when the word passes; otherwise the reply is written.
bool Present(Game& g, const std::string& word) {
  int16_t n = FindThing(g, word);
  std::string lower = LowerCased(word);
  // Doors pass even when no door lies here, because UselessWithoutTheDoor and the examine code
  // have their own replies for them. A word that names nothing (n is 0) passes too and is left to
  // the verb's handler.
  if (lower == "door" || lower == "doors" || n == 0 || IsHere(g, n)) return true;
  g.out.WriteLine("What ", lower, "?  There ", IsAre(g, n), " no ", lower, " here.");
  return false;
}

void CannotDoThat(Game& g) {
  g.out.WriteLine("Sorry, you can't do that....");
}

}  // namespace

void CheckPresence(Game& g, const std::string& noun, const std::string& object) {
  // This is a reference into the sentence state, so each assignment below is seen at once by
  // whoever reads CommandPending.
  bool& pending = g.sentence.CommandPending;
  pending = false;
  // When the noun fails, the object is not looked at, so at most one "What ...?" reply is written
  // for a command.
  if (!Present(g, noun)) return;
  pending = false;
  if (Present(g, object)) pending = true;
}

namespace {

// The words of the sentence, as the handlers take them.
struct Words {
  // The members are references to the arguments of DispatchVerb. A Words must not be kept beyond
  // that call.
  const std::string& verb;
  const std::string& noun;
  const std::string& preposition;
  const std::string& object;
};

struct VerbRow {
  std::string_view verb;
  // A plain function pointer is enough because the lambdas in the tables capture nothing, and it
  // lets the tables be constexpr. A handler that needs more data has to get it from Game or Words.
  void (*run)(Game&, const Words&);
};

// The verbs that need no noun.
constexpr VerbRow kVerbsWithoutNoun[] = {
    {"SCORE", [](Game& g, const Words&) { ShowScoreReport(g); }},
    {"INVENTORY", [](Game& g, const Words&) { DoInventory(g); }},
    {"HELP", [](Game& g, const Words&) { DoHelp(g); }},
    {"WAIT", [](Game& g, const Words&) { DoWait(g); }},
    {"SCRIPT", [](Game& g, const Words&) { StartScript(g.out, g.platform.printer); }},
    {"UNSCRIPT", [](Game& g, const Words&) { StopScript(g.out); }},
    {"YELL", [](Game& g, const Words&) { DoYell(g); }},
    {"LIST_EXITS", [](Game& g, const Words&) { DoListExits(g, g.state.CurrentRoom); }},
    {"VERBOSE", [](Game& g, const Words&) { g.state.Verbose = true; }},
    {"BRIEF", [](Game& g, const Words&) { g.state.Verbose = false; }},
    {"QUIT", [](Game& g, const Words&) { ConfirmQuit(g); }},
    {"ATTACK", [](Game& g, const Words& w) { DoAttack(g, w.noun, w.preposition, w.object); }},
    {"FIRE", [](Game& g, const Words& w) { DoShoot(g, w.noun, w.preposition, w.object); }},
    {"SAVE", [](Game& g, const Words&) { SaveGame(g); }},
    {"RESTORE", [](Game& g, const Words&) { RestoreGame(g); }},
    {"MAGIC_WORD", [](Game& g, const Words&) { DoMagicWord(g); }},
};

// The verbs that act on a noun, reached only when the sentence has one.
constexpr VerbRow kVerbsOnNoun[] = {
    {"GET", [](Game& g, const Words& w) { w.noun == "ALL" ? DoGetAll(g) : DoGet(g, w.noun); }},
    {"WEAR", [](Game& g, const Words& w) { w.noun == "ALL" ? DoWearAll(g) : DoWear(g, w.noun); }},
    {"DROP", [](Game& g, const Words& w) { w.noun == "ALL" ? DoDropAll(g) : DoDrop(g, w.noun); }},
    {"REMOVE",
     [](Game& g, const Words& w) { w.noun == "ALL" ? DoRemoveAll(g) : DoDrop(g, w.noun); }},
    {"PUT", [](Game& g, const Words& w) { DoPut(g, w.noun, w.preposition, w.object); }},
    {"OPEN", [](Game& g, const Words& w) { DoOpen(g, w.noun, w.preposition, w.object); }},
    {"CLOSE", [](Game& g, const Words& w) { DoClose(g, w.noun); }},
    {"LOCK", [](Game& g, const Words& w) { DoLock(g, w.noun, w.preposition, w.object); }},
    {"UNLOCK", [](Game& g, const Words& w) { DoUnlock(g, w.noun, w.preposition, w.object); }},
    {"THROW", [](Game& g, const Words& w) { DoThrow(g, w.noun, w.preposition, w.object); }},
    {"TELL", [](Game& g, const Words& w) { DoTell(g, w.noun, w.object); }},
    {"ASK", [](Game& g, const Words& w) { DoAsk(g, w.noun, w.object); }},
    {"DRINK", [](Game& g, const Words& w) { DoDrink(g, w.noun); }},
    {"EAT", [](Game& g, const Words& w) { DoEat(g, w.noun); }},
    {"READ", [](Game& g, const Words& w) { DoRead(g, w.noun); }},
    {"TURN", [](Game& g, const Words& w) { DoTurn(g, w.noun, w.preposition, w.object); }},
    {"PUSH", [](Game& g, const Words& w) { DoPush(g, w.noun, w.preposition, w.object); }},
    {"PULL", [](Game& g, const Words& w) { DoPull(g, w.noun, w.preposition, w.object); }},
    {"PLAY", [](Game& g, const Words& w) { DoPlay(g, w.noun); }},
    {"CHANGE_LOCATIONS", [](Game& g, const Words& w) { DoChangeLocations(g, w.noun); }},
    {"LIGHT", [](Game& g, const Words& w) { DoLight(g, w.noun); }},
    {"EXTINGUISH", [](Game& g, const Words& w) { DoExtinguish(g, w.noun); }},
    {"EXAMINE", [](Game& g, const Words& w) { DoExamine(g, w.noun); }},
};

// Runs the verb's row of the table; false when the table has no row for it.
template <std::size_t N>
bool RunRow(Game& g, const VerbRow (&table)[N], std::string_view verb, const Words& w) {
  for (const VerbRow& row : table) {
    // Names are compared exactly, so a row is found only by the same upper-case spelling. The
    // first match ends the search, and a second row with the same verb would never run.
    if (row.verb != verb) continue;
    row.run(g, w);
    return true;
  }
  return false;
}

// SHOW SCORE, SHOW EXITS and LIST EXITS stand for the verbs of their nouns.
std::string_view VerbOfShow(const Words& w) {
  if (w.verb == "SHOW" && w.noun == "SCORE") return "SCORE";
  // LIST is accepted for EXITS but not for SCORE. LIST SCORE keeps its verb, matches no row in
  // either table and ends in CannotDoThat.
  if ((w.verb == "SHOW" || w.verb == "LIST") && w.noun == "EXITS") return "LIST_EXITS";
  // The result views either a literal or the verb of the sentence, so it lives no longer than the
  // words themselves.
  return w.verb;
}

// A door that is not here, named as the object: written to the screen only, so that the
// transcript never holds these two lines.
bool UselessWithoutTheDoor(Game& g, const Words& w) {
  // Only the object is examined. A door named as the noun, as in OPEN DOOR, goes on to its
  // handler.
  if ((w.object != "DOOR" && w.object != "DOORS") || IsHere(g, FindThing(g, w.object)))
    return false;
  // The text goes straight to the console and not through WriteLine, so it has to carry its own
  // line ends.
  g.platform.console.Write("To " + LowerCased(w.verb) + " the " + LowerCased(w.noun) + " " +
                               LowerCased(w.preposition) + " the " + LowerCased(w.object) +
                               " suddenly seems rather useless,\r\nso you decide not to after "
                               "all.\r\n",
                           false);
  return true;
}

}  // namespace

void DispatchVerb(Game& g, const std::string& verb, const std::string& noun,
                  const std::string& preposition, const std::string& object) {
  const Words w{verb, noun, preposition, object};
  // This comes before every other step, so a door that is not here stops the command whatever the
  // verb is.
  if (UselessWithoutTheDoor(g, w)) return;
  if (IsDirectionWord(verb)) {
    // For a direction the verb itself is the word DoGo needs; the noun is ignored.
    DoGo(g, verb);
    return;
  }
  if (verb == "LOOK") {
    // LOOK prints nothing here. It only makes the current room count as not yet visited, as
    // UseSpecialPassage does on arrival.
    g.world.RoomRec(g.state.CurrentRoom).visited = false;
    return;
  }
  // This table is tried before the noun check, so ATTACK and FIRE reach their handlers even
  // without a noun and ask for a target in their own words. VerbOfShow applies to this table only.
  if (RunRow(g, kVerbsWithoutNoun, VerbOfShow(w), w)) return;
  // An unknown verb without a noun also stops here and gets this reply, not the one from
  // CannotDoThat.
  if (noun.empty()) {
    g.out.WriteLine("You need to specify a noun!");
    return;
  }
  // An empty verb is passed over in silence; any other verb without a row gets the refusal.
  if (!RunRow(g, kVerbsOnNoun, verb, w) && !verb.empty()) CannotDoThat(g);
}

}  // namespace quorl
