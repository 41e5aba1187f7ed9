// The action tokens.
#include <charconv>
#include <optional>

#include "commands/interpreter.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "verbs/player_verbs.hpp"
#include "world/description_texts.hpp"
#include "world/descriptions.hpp"
#include "world/location.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

using enum ActionCode;

// The player goes to a room, with the followers; nothing for a number that is no room.
void GoTo(Game& g, int room) {
  // A number that is no room leaves everything untouched. GOTO_VAR relies on this, since its
  // variable may hold any 16-bit value.
  if (!g.world.IsRoom(room)) return;
  // The followers are moved first, while CurrentRoom still names the room the player is leaving.
  MoveFollowers(g, g.state.CurrentRoom, room);
  g.state.CurrentRoom = static_cast<int16_t>(room);
}

// A whole number from a to b (a when b is not above a).
int RandomFrom(Game& g, int a, int b) {
  // This test also keeps a negative difference out of the cast below. With a 4 and b 6, Below(3)
  // yields 0 to 2, so the result is 4, 5 or 6.
  if (b <= a) return a;
  return a + static_cast<int>(g.platform.random.Below(static_cast<uint32_t>(b - a) + 1));
}

// A sum or difference as 16-bit arithmetic leaves it: wrapped around.
int16_t As16Bits(int value) {
  // Callers add in int, where two 16-bit values can't overflow, and the low 16 bits are kept here:
  // 32767 + 1 is 32768, which comes back as -32768.
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// The variable or counter of an index, or nothing for an index past the table.
int16_t* EntryOf(std::array<int16_t, kCounterCount>& table, int index) {
  // Variables and Counters have the same length, so one lookup serves both. Callers test the
  // pointer before using it, which makes an action with a bad index do nothing.
  return InRange(index, kCounterCount) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

// The member pointer picks the field, so open and locked share one guarded write. A number that
// names no noun is turned away before its record is asked for.
void SetNounFlag(Game& g, int n, bool Noun::*flag, bool value) {
  if (g.world.IsNoun(n)) g.world.NounRec(n).*flag = value;
}

void SetFollower(Game& g, int c, bool value) {
  if (g.world.IsCreature(c)) g.world.CreatureRec(c).follower = value;
}

// Every noun whose location qualifies, in number order, moved to loc.
template <class Qualifies>
void MoveEach(Game& g, Qualifies qualifies, int loc) {
  // LastNoun is itself a noun number, hence the <=. Each noun is tested when its turn comes, not
  // from a list made beforehand.
  for (int n = kFirstNoun; n <= g.world.LastNoun; ++n)
    if (qualifies(g.world.NounRec(n))) MoveThing(g, n, loc);
}

// Leaves the typed number in NumberEntered, where the NUMBER_ conditions read it later. Equal
// bounds mean no limit: 0 and 0 take whatever number is typed, while 1 and 10 repeat the prompt
// after an 11.
void AskNumber(Game& g, int16_t low, int16_t high) {
  for (;;) {
    g.out.Write("What number");
    if (low == high)
      g.out.Write(" ? ");
    else
      g.out.Write(" (from ", low, " to ", high, ") ? ");
    int16_t n = NumberFromText(ReadInputLine(g));
    if (low == high || (low <= n && n <= high)) {
      g.state.NumberEntered = n;
      return;
    }
  }
}

void AskQuestion(Game& g, int q) {
  World& w = g.world;
  // Cleared before anything else, so a question number out of range, or a question stored as NONE,
  // leaves false here and not the result of an earlier question.
  g.state.AnswerMatched = false;
  if (q < 1 || q > kQuestionCount || w.Questions[q] == "NONE") return;
  // The stored answer is padded anew at every asking, as the player always did.
  std::string& answer = w.Answers[q];
  // Each pass drops one space of the first pair found, so a run of three takes two passes; the
  // string shrinks every time, which ends the loop.
  for (std::size_t at; (at = answer.find("  ")) != std::string::npos;) answer.erase(at, 1);
  answer = Cut(" " + answer + " ", kLineWidth);
  std::string& question = w.Questions[q];
  question.erase(0, question.find_first_not_of(' '));
  g.out.Write(question);
  std::string reply = Cut(" " + ReadInputLine(g) + " ", kLineWidth);
  // The shorter text is looked for in the longer, whichever that is. The spaces around them make
  // whole words count: " RED " is found in " A RED DOOR " but not in " A REDWOOD DOOR ".
  g.state.AnswerMatched = (answer.size() <= reply.size() && Contains(reply, answer)) ||
                          (answer.size() >= reply.size() && Contains(answer, reply));
}

void LinkExit(Game& g, int exit, int target) {
  World& w = g.world;
  // Target 0 is let through because it removes the exit; any other target must be a room, as its
  // record is written below.
  if (exit < 1 || exit > kExitCount || (target != 0 && !w.IsRoom(target))) return;
  // Pairs each exit with the one leading back: 1 with 2, 3 with 4, 5 with 8, 6 with 7, 9 with 10,
  // 11 with 12. Entry 0 is filler: exits are numbered from 1 here but stored from 0, hence the - 1
  // at each access.
  static const int kOpposite[] = {0, 2, 1, 4, 3, 8, 7, 6, 5, 10, 9, 12, 11};
  int opposite = kOpposite[exit];
  Room& here = w.RoomRec(g.state.CurrentRoom);
  int16_t old = here.exits[static_cast<std::size_t>(exit - 1)];
  if (g.state.Flags[0]) {
    g.out.WriteLine("Direction   = ", exit - 1);
    g.out.WriteLine("Opposite    = ", opposite - 1);
    g.out.WriteLine("Target Room = ", target);
    g.out.WriteLine("Linked Room = ", old);
  }
  if (target == 0) {
    here.exits[static_cast<std::size_t>(exit - 1)] = 0;
    // The old value was saved before the exit was cleared. It must be a room before its record is
    // touched; an exit that was already 0 has no far side to close.
    if (w.IsRoom(old)) w.RoomRec(old).exits[static_cast<std::size_t>(opposite - 1)] = 0;
  } else {
    here.exits[static_cast<std::size_t>(exit - 1)] = static_cast<int16_t>(target);
    w.RoomRec(target).exits[static_cast<std::size_t>(opposite - 1)] = g.state.CurrentRoom;
  }
}

void Describe(Game& g, int n) {
  const World& w = g.world;
  if (w.IsRoom(n))
    ShowText(g, "ROOM_DESCR", n);
  else if (w.IsNoun(n))
    ShowText(g, "NOUN_DESCR", n);
  else if (w.IsCreature(n))
    ShowText(g, "CREATURE_DESCR", n);
}

// GOTO, GOTO_RANDOM, GOTO_VAR and the followers: the player goes elsewhere, with or without his
// followers.
bool PlayerAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext&) {
  const int16_t here = g.state.CurrentRoom;
  switch (code) {
    case GOTO:
      GoTo(g, p1);
      break;
    case GOTO_RANDOM: {
      // A room of the range other than the current one; none to draw from leaves the player.
      int count = p2 - p1 + 1 - (here >= p1 && here <= p2 ? 1 : 0);
      // The current room is left out of the count and stepped over after the draw. For rooms 5 to
      // 8 with the player in 6, count is 3 and the draw gives 5, 6 or 7, of which the last two
      // become 7 and 8. For 6 to 6 in room 6, count is 0 and nothing is drawn.
      if (count > 0) {
        int r = p1 + static_cast<int>(g.platform.random.Below(static_cast<uint32_t>(count)));
        if (here >= p1 && r >= here) ++r;
        GoTo(g, r);
      }
      break;
    }
    case GOTO_VAR:
      if (auto* v = EntryOf(g.state.Variables, p1)) GoTo(g, *v);
      break;
    case FOLLOW:
      SetFollower(g, p1, true);
      break;
    case UNFOLLOW:
      SetFollower(g, p1, false);
      break;
    case SEND_FOLLOWERS:
      // GoTo isn't involved, so the room is checked here; the player stays where he is.
      if (g.world.IsRoom(p1)) MoveFollowers(g, here, p1);
      break;
    default:
      return false;
  }
  return true;
}

// The moves of thing p1 (or of the thing in a variable).
bool ThingAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext&) {
  const World& w = g.world;
  const int16_t here = g.state.CurrentRoom;
  switch (code) {
    case MOVE_TO_VAR:
      // The variable p2 holds the destination here; in CARRY_VAR the variable holds the thing to
      // move.
      if (auto* v = EntryOf(g.state.Variables, p2)) MoveThing(g, p1, *v);
      break;
    case CARRY_VAR:
      if (auto* v = EntryOf(g.state.Variables, p1)) MoveThing(g, *v, LOC_CARRIED);
      break;
    case CARRY:
      MoveThing(g, p1, LOC_CARRIED);
      break;
    case WEAR:
      MoveThing(g, p1, LOC_WORN);
      break;
    case BRING:
    case FETCH:
    case SUMMON:
      MoveThing(g, p1, here);
      break;
    case MOVE:
      MoveThing(g, p1, p2);
      break;
    case DESTROY:
      MoveThing(g, p1, LOC_NOWHERE);
      break;
    case SWAP: {
      // Both places are read before either thing moves. With p1 in room 5 and p2 in room 9,
      // reading a after the first move would give 9, and both would end up in room 9.
      int16_t a = w.LocationOf(p1);
      int16_t b = w.LocationOf(p2);
      MoveThing(g, p1, b);
      MoveThing(g, p2, a);
      break;
    }
    case MOVE_TO_THING:
      MoveThing(g, p1, w.LocationOf(p2));
      break;
    default:
      return false;
  }
  return true;
}

// The moves of the sentence's noun, and of every noun in a place.
bool NounAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext&) {
  const int16_t noun = g.sentence.NounNumber;
  const int16_t here = g.state.CurrentRoom;
  switch (code) {
    case CARRY_NOUN:
      MoveThing(g, noun, LOC_CARRIED);
      break;
    case WEAR_NOUN:
      MoveThing(g, noun, LOC_WORN);
      break;
    case DROP_NOUN:
    case LEAVE_NOUN:
    case PLACE_NOUN:
      MoveThing(g, noun, here);
      break;
    case MOVE_NOUN:
      MoveThing(g, noun, p1);
      break;
    case DESTROY_NOUN:
      MoveThing(g, noun, LOC_NOWHERE);
      break;
    case NOUN_TO_THING:
      MoveThing(g, noun, g.world.LocationOf(p1));
      break;
    case DROP_ALL:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_CARRIED; }, here);
      break;
    case UNWEAR_ALL:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_WORN; }, here);
      break;
    // A carried noun with negative points stays with the player; one worth 0 goes.
    case STASH_CARRIED:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_CARRIED && n.points >= 0; }, p1);
      break;
    // The limit is strict: with p2 at 10, a noun worth 10 stays and one worth 11 goes to p1.
    case STASH_POINTS:
      MoveEach(
          g, [&](const Noun& n) { return n.location == LOC_CARRIED && n.points > p2; }, p1);
      break;
    case MOVE_ALL_FROM:
      MoveEach(
          g, [&](const Noun& n) { return n.location == p1; }, p2);
      break;
    default:
      return false;
  }
  return true;
}

// OPEN to UNLOCK_NOUN: the open and locked fields of noun p1 or of the sentence's noun.
bool FieldAction(Game& g, ActionCode code, int16_t p1, int16_t, const ScanContext&) {
  const int16_t noun = g.sentence.NounNumber;
  switch (code) {
    // Open and locked are separate fields, and none of these actions looks at the other one: LOCK
    // leaves an open noun open, and OPEN works on a locked one.
    case OPEN:
      SetNounFlag(g, p1, &Noun::open, true);
      break;
    case CLOSE:
      SetNounFlag(g, p1, &Noun::open, false);
      break;
    case LOCK:
      SetNounFlag(g, p1, &Noun::locked, true);
      break;
    case UNLOCK:
      SetNounFlag(g, p1, &Noun::locked, false);
      break;
    case OPEN_NOUN:
      SetNounFlag(g, noun, &Noun::open, true);
      break;
    case CLOSE_NOUN:
      SetNounFlag(g, noun, &Noun::open, false);
      break;
    case LOCK_NOUN:
      SetNounFlag(g, noun, &Noun::locked, true);
      break;
    case UNLOCK_NOUN:
      SetNounFlag(g, noun, &Noun::locked, false);
      break;
    default:
      return false;
  }
  return true;
}

// What the player sees, hears and answers: texts, lists, the screen, pauses, tones, questions.
bool ScreenAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext&) {
  switch (code) {
    case MESSAGE_VAR:
      if (auto* v = EntryOf(g.state.Variables, p1)) ShowText(g, "MESSAGE", *v);
      break;
    case RANDOM_MESSAGE:
      ShowText(g, "MESSAGE", RandomFrom(g, p1, p2));
      break;
    case LIST_CONTENTS:
      ListContents(g, p1, 1);
      break;
    case SHOW_SCORE:
      ShowScoreReport(g);
      break;
    case INVENTORY:
      DoInventory(g);
      break;
    case WAIT_RETURN:
      WaitForReturn(g);
      break;
    case WAIT_TURN:
      DoWait(g);
      break;
    case PAUSE:
      // The product is an int, so even 32767 gives 32767000 without overflow. TONE hands its p2 to
      // the same Wait without this factor.
      g.platform.clock.Wait(p1 * 1000);
      break;
    case CLEAR_SCREEN:
      g.screen.ClearWindow();
      g.PageLineCount = 0;
      break;
    case DESCRIBE:
      Describe(g, p1);
      break;
    case MESSAGE:
      ShowText(g, "MESSAGE", p1);
      break;
    case BLANK_LINE:
      g.out.BlankLine();
      ++g.PageLineCount;
      break;
    case TONE:
      g.platform.sound.Tone(p1);
      g.platform.clock.Wait(p2);
      g.platform.sound.Silence();
      break;
    case ASK_NUMBER:
      AskNumber(g, p1, p2);
      break;
    case ASK_QUESTION:
      AskQuestion(g, p1);
      break;
    default:
      return false;
  }
  return true;
}

// The points, the flags and the counters.
bool FlagAction(Game& g, ActionCode code, int16_t p1, int16_t, const ScanContext&) {
  GameState& s = g.state;
  switch (code) {
    case ADD_POINTS:
      s.AwardedPoints = As16Bits(s.AwardedPoints + p1);
      break;
    case SUB_POINTS:
      s.AwardedPoints = As16Bits(s.AwardedPoints - p1);
      break;
    case SET_FLAG:
      // Flag 0 is the one the interpreter's trace looks at, so setting it starts the trace with
      // the next token of the same list.
      if (InRange(p1, kFlagCount)) s.Flags[static_cast<std::size_t>(p1)] = true;
      break;
    case CLEAR_FLAG:
      if (InRange(p1, kFlagCount)) s.Flags[static_cast<std::size_t>(p1)] = false;
      break;
    case TOGGLE_FLAG:
      if (InRange(p1, kFlagCount))
        s.Flags[static_cast<std::size_t>(p1)] = !s.Flags[static_cast<std::size_t>(p1)];
      break;
    case START_COUNTER:
      if (auto* c = EntryOf(s.Counters, p1)) *c = 1;
      break;
    case STOP_COUNTER:
      if (auto* c = EntryOf(s.Counters, p1)) *c = 0;
      break;
    default:
      return false;
  }
  return true;
}

// The variables: set from the room, the sentence, numbers, other variables, chance and words.
bool VariableAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext& scan) {
  GameState& s = g.state;
  auto variable = [&](int i) { return EntryOf(s.Variables, i); };
  switch (code) {
    case VAR_GETS_ROOM:
      if (auto* v = variable(p1)) *v = s.CurrentRoom;
      break;
    case VAR_GETS_NOUN:
      if (auto* v = variable(p1)) *v = g.sentence.NounNumber;
      break;
    case VAR_GETS_OBJECT:
      if (auto* v = variable(p1)) *v = g.sentence.ObjectNumber;
      break;
    case SET_VAR:
      if (auto* v = variable(p1)) *v = p2;
      break;
    case ADD_VAR:
      if (auto* v = variable(p1)) *v = As16Bits(*v + p2);
      break;
    case SUB_VAR:
      if (auto* v = variable(p1)) *v = As16Bits(*v - p2);
      break;
    case ADD_VAR_VAR:
      // Here p2 is an index, not a number. Both entries must exist, or the variable p1 keeps its
      // value.
      if (auto* v = variable(p1); v && variable(p2)) *v = As16Bits(*v + *variable(p2));
      break;
    case SUB_VAR_VAR:
      if (auto* v = variable(p1); v && variable(p2)) *v = As16Bits(*v - *variable(p2));
      break;
    case RANDOM_VAR:
      if (auto* v = variable(p1)) *v = static_cast<int16_t>(RandomFrom(g, 0, p2));
      break;
    case VAR_FROM_NOUN:
      // The word comes from the scan, so after a redirection it is the one the redirection put
      // there. Text that is no 16-bit number stores 0.
      if (auto* v = variable(p1)) *v = ReadInt16(scan.noun).value_or(0);
      break;
    case VAR_FROM_OBJECT:
      if (auto* v = variable(p1)) *v = ReadInt16(scan.object).value_or(0);
      break;
    default:
      return false;
  }
  return true;
}

// The current room: its links, its full description anew, and the end of the game in it.
bool RoomAction(Game& g, ActionCode code, int16_t p1, int16_t p2, const ScanContext&) {
  // The record is fetched before the code is looked at, so CurrentRoom must be a valid room even
  // for a code this group doesn't hold.
  Room& room = g.world.RoomRec(g.state.CurrentRoom);
  switch (code) {
    case LINK_EXIT:
      LinkExit(g, p1, p2);
      break;
    case REDESCRIBE:
      // Both fields are reset before LookAround runs; doing it afterwards would be too late for
      // this description.
      room.visited = false;
      g.state.PreviousRoom = -1;
      LookAround(g);
      break;
    case WIN_GAME:
      // This only marks the room's record. The action returns like any other, so the tokens after
      // it still run.
      room.wins_game = true;
      break;
    case END_GAME:
      room.ends_game = true;
      break;
    default:
      return false;
  }
  return true;
}

// The actions that end the command, the scan or the sentence, or that redirect the scan.
std::optional<ActionOutcome> Ending(Game& g, ActionCode code) {
  switch (code) {
    case DIE:
      g.state.PlayerDead = true;
      return ActionOutcome::Finished;
    case REDIRECT:
      // The interpreter takes the new words and key from the command record right after the
      // redirecting one, so the two must stay next to each other.
      return ActionOutcome::Redirect;
    case NEXT_COMMAND:
      // The interpreter treats this like a condition that came out false.
      return ActionOutcome::NextCommand;
    case STOP_SCAN:
      // Unlike DONE, this leaves CommandPending as it is: the scan ends, but the sentence isn't
      // marked as dealt with.
      return ActionOutcome::EndScan;
    case DONE:
      return ActionOutcome::Finished;
    default:
      return std::nullopt;
  }
}

// Each group carries out the actions it holds and tells whether the code was one of them.
using ActionGroup = bool (*)(Game&, ActionCode, int16_t, int16_t, const ScanContext&);
constexpr ActionGroup kActionGroups[] = {PlayerAction, ThingAction, NounAction,     FieldAction,
                                         ScreenAction, FlagAction,  VariableAction, RoomAction};

}  // namespace

// Endings are tried first, because only they return something other than Go. Any other code is
// offered to the groups in turn until one takes it. A code that no group holds also returns Go, so
// an action added to the token table without a case here would pass without effect.
ActionOutcome CarryOutAction(Game& g, ActionCode code, int16_t p1, int16_t p2, ScanContext& scan) {
  if (std::optional<ActionOutcome> ending = Ending(g, code)) return *ending;
  for (ActionGroup carry_out : kActionGroups)
    if (carry_out(g, code, p1, p2, scan)) break;
  return ActionOutcome::Go;
}

}  // namespace quorl
