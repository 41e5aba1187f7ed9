// The action tokens.
#include <charconv>

#include "commands/tokens.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "verbs/player_verbs.hpp"
#include "world/description_texts.hpp"
#include "world/descriptions.hpp"
#include "world/location.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

// The player goes to a room, with the followers; nothing for a number that is no room.
void GoTo(Game& g, int room) {
  if (!g.world.IsRoom(room)) return;
  MoveFollowers(g, g.state.CurrentRoom, room);
  g.state.CurrentRoom = static_cast<int16_t>(room);
}

// A whole number from a to b (a when b is not above a).
int RandomFrom(Game& g, int a, int b) {
  if (b <= a) return a;
  return a + static_cast<int>(g.platform.random.Below(static_cast<uint32_t>(b - a) + 1));
}

int16_t Wrap(int value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// The variable or counter of an index, or nothing for an index past the table.
int16_t* Slot(std::array<int16_t, kCounterCount>& table, int index) {
  return InRange(index, kCounterCount) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

// A scan word read as a whole signed 16-bit number; 0 when it is not one.
int16_t WordNumber(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || p != end || word.empty() || value < -32768 || value > 32767) return 0;
  return static_cast<int16_t>(value);
}

void SetNounFlag(Game& g, int n, bool Noun::*flag, bool value) {
  if (g.world.IsNoun(n)) g.world.NounRec(n).*flag = value;
}

void SetFollower(Game& g, int c, bool value) {
  if (g.world.IsCreature(c)) g.world.CreatureRec(c).follower = value;
}

// Every noun whose location qualifies, in number order, moved to loc.
template <class Qualifies>
void MoveEach(Game& g, Qualifies qualifies, int loc) {
  for (int n = kFirstNoun; n <= g.world.LastNoun; ++n)
    if (qualifies(g.world.NounRec(n))) MoveThing(g, n, loc);
}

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
  g.state.AnswerMatched = false;
  if (q < 1 || q > kQuestionCount || w.Questions[q] == "NONE") return;
  // The stored answer is padded anew at every asking, as the player always did.
  std::string& answer = w.Answers[q];
  for (std::size_t at; (at = answer.find("  ")) != std::string::npos;) answer.erase(at, 1);
  answer = Cut(" " + answer + " ", kLineWidth);
  std::string& question = w.Questions[q];
  question.erase(0, question.find_first_not_of(' '));
  g.out.Write(question);
  std::string reply = Cut(" " + ReadInputLine(g) + " ", kLineWidth);
  g.state.AnswerMatched = (answer.size() <= reply.size() && Contains(reply, answer)) ||
                          (answer.size() >= reply.size() && Contains(answer, reply));
}

void LinkExit(Game& g, int exit, int target) {
  World& w = g.world;
  if (exit < 1 || exit > kExitCount || (target != 0 && !w.IsRoom(target))) return;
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

}  // namespace

ActionOutcome CarryOutAction(Game& g, int code, int16_t p1, int16_t p2, ScanContext& scan) {
  World& w = g.world;
  GameState& s = g.state;
  const int16_t noun = g.sentence.NounNumber;
  const int16_t here = s.CurrentRoom;
  auto variable = [&](int i) { return Slot(s.Variables, i); };
  switch (code) {
    case 92:
      GoTo(g, p1);
      break;
    case 93: {
      // A room of the range other than the current one; none to draw from leaves the player.
      int count = p2 - p1 + 1 - (here >= p1 && here <= p2 ? 1 : 0);
      if (count > 0) {
        int r = p1 + static_cast<int>(g.platform.random.Below(static_cast<uint32_t>(count)));
        if (here >= p1 && r >= here) ++r;
        GoTo(g, r);
      }
      break;
    }
    case 94:
      if (auto* v = variable(p1)) *v = here;
      break;
    case 95:
      if (auto* v = variable(p1)) *v = noun;
      break;
    case 96:
      if (auto* v = variable(p1)) *v = g.sentence.ObjectNumber;
      break;
    case 97:
      if (auto* v = variable(p1)) GoTo(g, *v);
      break;
    case 98:
      if (auto* v = variable(p2)) MoveThing(g, p1, *v);
      break;
    case 99:
      if (auto* v = variable(p1)) MoveThing(g, *v, LOC_CARRIED);
      break;
    case 100:
      if (auto* v = variable(p1)) ShowText(g, "MESSAGE", *v);
      break;
    case 101:
      MoveThing(g, p1, LOC_CARRIED);
      break;
    case 102:
      MoveThing(g, p1, LOC_WORN);
      break;
    case 103:
    case 104:
    case 112:
      MoveThing(g, p1, here);
      break;
    case 105:
      MoveThing(g, noun, LOC_CARRIED);
      break;
    case 106:
      MoveThing(g, noun, LOC_WORN);
      break;
    case 107:
    case 108:
    case 114:
      MoveThing(g, noun, here);
      break;
    case 109:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_CARRIED; }, here);
      break;
    case 110:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_WORN; }, here);
      break;
    case 111:
      s.PlayerDead = true;
      return ActionOutcome::Finished;
    case 113:
      MoveThing(g, p1, p2);
      break;
    case 115:
      MoveThing(g, noun, p1);
      break;
    case 116:
      MoveEach(
          g, [](const Noun& n) { return n.location == LOC_CARRIED && n.points >= 0; }, p1);
      break;
    case 117:
      MoveEach(
          g, [&](const Noun& n) { return n.location == LOC_CARRIED && n.points > p2; }, p1);
      break;
    case 118:
      MoveEach(
          g, [&](const Noun& n) { return n.location == p1; }, p2);
      break;
    case 119:
      MoveThing(g, p1, LOC_NOWHERE);
      break;
    case 120:
      MoveThing(g, noun, LOC_NOWHERE);
      break;
    case 121: {
      int16_t a = w.LocationOf(p1);
      int16_t b = w.LocationOf(p2);
      MoveThing(g, p1, b);
      MoveThing(g, p2, a);
      break;
    }
    case 122:
      MoveThing(g, p1, w.LocationOf(p2));
      break;
    case 123:
      MoveThing(g, noun, w.LocationOf(p1));
      break;
    case 124:
      SetFollower(g, p1, true);
      break;
    case 125:
      SetFollower(g, p1, false);
      break;
    case 126:
      if (w.IsRoom(p1)) MoveFollowers(g, here, p1);
      break;
    case 127:
      return ActionOutcome::Redirect;
    case 128:
      ShowText(g, "MESSAGE", RandomFrom(g, p1, p2));
      break;
    case 129:
      ListContents(g, p1, 1);
      break;
    case 130:
      SetNounFlag(g, p1, &Noun::open, true);
      break;
    case 131:
      SetNounFlag(g, p1, &Noun::open, false);
      break;
    case 132:
      SetNounFlag(g, p1, &Noun::locked, true);
      break;
    case 133:
      SetNounFlag(g, p1, &Noun::locked, false);
      break;
    case 134:
      SetNounFlag(g, noun, &Noun::open, true);
      break;
    case 135:
      SetNounFlag(g, noun, &Noun::open, false);
      break;
    case 136:
      SetNounFlag(g, noun, &Noun::locked, true);
      break;
    case 137:
      SetNounFlag(g, noun, &Noun::locked, false);
      break;
    case 138:
      ShowScoreReport(g);
      break;
    case 139:
      s.AwardedPoints = Wrap(s.AwardedPoints + p1);
      break;
    case 140:
      s.AwardedPoints = Wrap(s.AwardedPoints - p1);
      break;
    case 141:
      DoInventory(g);
      break;
    case 142:
      WaitForReturn(g);
      break;
    case 143:
      DoWait(g);
      break;
    case 144:
      g.platform.clock.Wait(p1 * 1000);
      break;
    case 145:
      g.screen.ClearWindow();
      g.PageLineCount = 0;
      break;
    case 146:
      Describe(g, p1);
      break;
    case 147:
      w.RoomRec(here).visited = false;
      s.PreviousRoom = -1;
      LookAround(g);
      break;
    case 148:
      ShowText(g, "MESSAGE", p1);
      break;
    case 149:
      g.out.BlankLine();
      ++g.PageLineCount;
      break;
    case 150:
      g.platform.sound.Tone(p1);
      g.platform.clock.Wait(p2);
      g.platform.sound.Silence();
      break;
    case 151:
      AskNumber(g, p1, p2);
      break;
    case 152:
      AskQuestion(g, p1);
      break;
    case 153:
      LinkExit(g, p1, p2);
      break;
    case 154:
      if (InRange(p1, kFlagCount)) s.Flags[static_cast<std::size_t>(p1)] = true;
      break;
    case 155:
      if (InRange(p1, kFlagCount)) s.Flags[static_cast<std::size_t>(p1)] = false;
      break;
    case 156:
      if (InRange(p1, kFlagCount))
        s.Flags[static_cast<std::size_t>(p1)] = !s.Flags[static_cast<std::size_t>(p1)];
      break;
    case 157:
      if (auto* c = Slot(s.Counters, p1)) *c = 1;
      break;
    case 158:
      if (auto* c = Slot(s.Counters, p1)) *c = 0;
      break;
    case 159:
      if (auto* v = variable(p1)) *v = p2;
      break;
    case 160:
      if (auto* v = variable(p1)) *v = Wrap(*v + p2);
      break;
    case 161:
      if (auto* v = variable(p1)) *v = Wrap(*v - p2);
      break;
    case 162:
      if (auto* v = variable(p1); v && variable(p2)) *v = Wrap(*v + *variable(p2));
      break;
    case 163:
      if (auto* v = variable(p1); v && variable(p2)) *v = Wrap(*v - *variable(p2));
      break;
    case 164:
      if (auto* v = variable(p1)) *v = static_cast<int16_t>(RandomFrom(g, 0, p2));
      break;
    case 165:
      if (auto* v = variable(p1)) *v = WordNumber(scan.noun);
      break;
    case 166:
      if (auto* v = variable(p1)) *v = WordNumber(scan.object);
      break;
    case 167:
      w.RoomRec(here).wins_game = true;
      break;
    case 168:
      w.RoomRec(here).ends_game = true;
      break;
    case 169:
      return ActionOutcome::NextCommand;
    case 170:
      return ActionOutcome::EndScan;
    case 171:
      return ActionOutcome::Finished;
    default:
      break;
  }
  return ActionOutcome::Go;
}

}  // namespace quorl
