// The verb dispatcher.
#include "verbs/dispatch.hpp"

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
#include "world/descriptions.hpp"
#include "world/location.hpp"
#include "world/score.hpp"
#include "world/verb_names.hpp"

namespace quorl {

namespace {

// True when the word passes; otherwise the reply is written.
bool Present(Game& g, const std::string& word) {
  int16_t n = FindThing(g, word);
  std::string lower = LowerCased(word);
  if (lower == "door" || lower == "doors" || n == 0 || IsHere(g, n)) return true;
  g.out.WriteLine("What ", lower, "?  There ", IsAre(g, n), " no ", lower, " here.");
  return false;
}

void CannotDoThat(Game& g) {
  g.out.WriteLine("Sorry, you can't do that....");
}

}  // namespace

void CheckPresence(Game& g, const std::string& noun, const std::string& object) {
  bool& pending = g.sentence.CommandPending;
  pending = false;
  if (!Present(g, noun)) return;
  pending = false;
  if (Present(g, object)) pending = true;
}

void DispatchVerb(Game& g, const std::string& verb, const std::string& noun,
                  const std::string& preposition, const std::string& object) {
  if ((object == "DOOR" || object == "DOORS") && !IsHere(g, FindThing(g, object))) {
    // Written to the screen only: the transcript never holds these two lines.
    g.platform.console.Write(
        "To " + LowerCased(verb) + " the " + LowerCased(noun) + " " + LowerCased(preposition) +
            " the " + LowerCased(object) +
            " suddenly seems rather useless,\r\nso you decide not to after all.\r\n",
        false);
    return;
  }
  if (IsDirectionWord(verb)) {
    DoGo(g, verb);
    return;
  }
  if (verb == "LOOK") {
    g.world.RoomRec(g.state.CurrentRoom).visited = false;
    return;
  }
  if (verb == "SCORE" || (verb == "SHOW" && noun == "SCORE"))
    ShowScoreReport(g);
  else if (verb == "INVENTORY")
    DoInventory(g);
  else if (verb == "HELP")
    DoHelp(g);
  else if (verb == "WAIT")
    DoWait(g);
  else if (verb == "SCRIPT")
    StartScript(g.out, g.platform.printer);
  else if (verb == "UNSCRIPT")
    StopScript(g.out);
  else if (verb == "YELL")
    DoYell(g);
  else if (verb == "LIST_EXITS" || ((verb == "SHOW" || verb == "LIST") && noun == "EXITS"))
    DoListExits(g, g.state.CurrentRoom);
  else if (verb == "VERBOSE")
    g.state.Verbose = true;
  else if (verb == "BRIEF")
    g.state.Verbose = false;
  else if (verb == "QUIT")
    ConfirmQuit(g);
  else if (verb == "ATTACK")
    DoAttack(g, noun, preposition, object);
  else if (verb == "FIRE")
    DoShoot(g, noun, preposition, object);
  else if (verb == "SAVE")
    SaveGame(g);
  else if (verb == "RESTORE")
    RestoreGame(g);
  else if (verb == "MAGIC_WORD")
    DoMagicWord(g);
  else if (noun.empty())
    g.out.WriteLine("You need to specify a noun!");
  else if (verb == "GET")
    noun == "ALL" ? DoGetAll(g) : DoGet(g, noun);
  else if (verb == "WEAR")
    noun == "ALL" ? DoWearAll(g) : DoWear(g, noun);
  else if (verb == "DROP")
    noun == "ALL" ? DoDropAll(g) : DoDrop(g, noun);
  else if (verb == "REMOVE")
    noun == "ALL" ? DoRemoveAll(g) : DoDrop(g, noun);
  else if (verb == "PUT")
    DoPut(g, noun, preposition, object);
  else if (verb == "OPEN")
    DoOpen(g, noun, preposition, object);
  else if (verb == "CLOSE")
    DoClose(g, noun);
  else if (verb == "LOCK")
    DoLock(g, noun, preposition, object);
  else if (verb == "UNLOCK")
    DoUnlock(g, noun, preposition, object);
  else if (verb == "THROW")
    DoThrow(g, noun, preposition, object);
  else if (verb == "TELL")
    DoTell(g, noun, object);
  else if (verb == "ASK")
    DoAsk(g, noun, object);
  else if (verb == "DRINK")
    DoDrink(g, noun);
  else if (verb == "EAT")
    DoEat(g, noun);
  else if (verb == "READ")
    DoRead(g, noun);
  else if (verb == "TURN")
    DoTurn(g, noun, preposition, object);
  else if (verb == "PUSH")
    DoPush(g, noun, preposition, object);
  else if (verb == "PULL")
    DoPull(g, noun, preposition, object);
  else if (verb == "PLAY")
    DoPlay(g, noun);
  else if (verb == "CHANGE_LOCATIONS")
    DoChangeLocations(g, noun);
  else if (verb == "LIGHT")
    DoLight(g, noun);
  else if (verb == "EXTINGUISH")
    DoExtinguish(g, noun);
  else if (verb == "EXAMINE")
    DoExamine(g, noun);
  else if (!verb.empty())
    CannotDoThat(g);
}

}  // namespace quorl
