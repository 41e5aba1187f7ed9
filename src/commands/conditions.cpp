// The condition tokens, and the yes-or-no question two of them ask.
#include <array>

#include "commands/interpreter.hpp"
#include "format/verb_names.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "world/location.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

using enum ConditionCode;

// False for a number that is no noun. The opposite tests, such as IS_OFF, therefore check IsNoun
// themselves: negating this result would make a room or a creature count as off.
bool NounFlag(const Game& g, int n, bool Noun::*flag) {
  return g.world.IsNoun(n) && g.world.NounRec(n).*flag;
}

// A field of noun n compared by cmp; false for a number that names no noun.
template <class Compare>
bool NounNumberField(const Game& g, int n, int16_t Noun::*field, Compare cmp) {
  return g.world.IsNoun(n) && cmp(g.world.NounRec(n).*field);
}

// A whole number from 0 to m (0 for an m below 1).
int32_t RandomUpTo(Game& g, int m) {
  // Without this test an m of -1 would become 4294967295 in the cast, and adding 1 would wrap the
  // range to 0. An m of 3 gives Below(4), so 0 to 3.
  if (m <= 0) return 0;
  return static_cast<int32_t>(g.platform.random.Below(static_cast<uint32_t>(m) + 1));
}

// Whether a noun the player holds directly (not in a container) has p1 points or more.
bool CarryingPoints(const Game& g, int16_t p1) {
  // Only LOC_CARRIED counts, so worn nouns are left out. The limit is included: a p1 of 10 is met
  // by a noun worth 10.
  const World& w = g.world;
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    if (w.NounRec(n).location == LOC_CARRIED && w.NounRec(n).points >= p1) return true;
  return false;
}

// Counter or variable i compared by cmp; false for an index past the table.
template <class Compare>
bool CounterValue(const std::array<int16_t, kCounterCount>& values, int i, Compare cmp) {
  // The index is tested before the array is read. With a bad index the tests for equal, above and
  // below are all false, so two of them failing doesn't prove the third.
  return InRange(i, kCounterCount) && cmp(values[static_cast<std::size_t>(i)]);
}

// For an index outside the table FLAG_SET and FLAG_CLEAR are both false, so FLAG_CLEAR is not
// quite the same as NOT FLAG_SET.
bool FlagIs(const GameState& s, int i, bool value) {
  return InRange(i, kFlagCount) && s.Flags[static_cast<std::size_t>(i)] == value;
}

}  // namespace

// Asks once, without a second try, and judges by the first character: yes and yellow both give Y,
// maybe gives M, and an empty reply gives a space. ASK_YES and ASK_NO can therefore both fail.
char AskYesNo(Game& g) {
  g.out.Write("Please answer Yes or No: ");
  std::string answer = ReadInputLine(g);
  return answer.empty() ? ' ' : ToUpper(answer[0]);
}

// Each token has its own case, and the switch has no default: a token added to the table
// and forgotten here is a warning, and no token can fall into another's answer.
bool EvaluateCondition(Game& g, ConditionCode code, int16_t p1, int16_t p2) {
  const World& w = g.world;
  const GameState& s = g.state;
  const SentenceState& sentence = g.sentence;
  // Read anew at every call, so after a redirection the NOUN_ conditions see the noun that the
  // redirection brought.
  const int16_t noun = sentence.NounNumber;
  // Most place tests go through EffectiveLocation; LOCATED_AT and NOUN_LOCATED_AT compare
  // LocationOf instead, so a new case has to choose between the two.
  auto where = [&](int thing) { return EffectiveLocation(g, thing); };
  auto points = [&](auto cmp) { return NounNumberField(g, noun, &Noun::points, cmp); };
  auto weight = [&](auto cmp) { return NounNumberField(g, noun, &Noun::weight, cmp); };
  auto counter = [&](int i, auto cmp) { return CounterValue(s.Counters, i, cmp); };
  auto variable = [&](int i, auto cmp) { return CounterValue(s.Variables, i, cmp); };
  switch (code) {
    case IN_ROOM:
      return s.CurrentRoom == p1;
    case ROOM_ABOVE:
      return s.CurrentRoom > p1;
    case ROOM_BELOW:
      return s.CurrentRoom < p1;
    case FIRST_VISIT:
      return g.FirstVisit;
    case FIRST_TURN:
      return g.turn.FirstTurn;
    case CARRYING_SOMETHING:
      return s.CarriedCount > 0;
    case CARRYING_NOTHING:
      return s.CarriedCount < 1;
    case WEARING_SOMETHING:
      return s.WornCount > 0;
    case CARRYING_POINTS:
      return CarryingPoints(g, p1);
    case WEARING_NOTHING:
      return s.WornCount < 1;
    case WEIGHT_IS:
      return CarriedWeight(g) == p1;
    case WEIGHT_ABOVE:
      return CarriedWeight(g) > p1;
    case WEIGHT_BELOW:
      return CarriedWeight(g) < p1;
    case HERE:
      return IsHere(g, p1);
    case WORN:
      return where(p1) == LOC_WORN;
    case CARRIED:
      return where(p1) == LOC_CARRIED;
    case NOWHERE:
      return where(p1) == LOC_NOWHERE;
    case SOMEWHERE:
      return where(p1) != LOC_NOWHERE;
    case IN_THIS_ROOM:
      return where(p1) == s.CurrentRoom;
    case LOCATED_AT:
      return w.LocationOf(p1) == p2;
    case SAME_PLACE:
      // Two things that are both nowhere count as being in the same place.
      return where(p1) == where(p2);
    case IS_ON:
      return NounFlag(g, p1, &Noun::on);
    case IS_OFF:
      return w.IsNoun(p1) && !w.NounRec(p1).on;
    case IS_FOLLOWER:
      return w.IsCreature(p1) && w.CreatureRec(p1).follower;
    case IS_OPEN:
      return NounFlag(g, p1, &Noun::open);
    case IS_CLOSED:
      return w.IsNoun(p1) && !w.NounRec(p1).open;
    case IS_LOCKED:
      return NounFlag(g, p1, &Noun::locked);
    case IS_UNLOCKED:
      return w.IsNoun(p1) && !w.NounRec(p1).locked;
    case IS_EDIBLE:
      return NounFlag(g, p1, &Noun::edible);
    case IS_DRINKABLE:
      return NounFlag(g, p1, &Noun::drinkable);
    case IS_POISONOUS:
      return NounFlag(g, p1, &Noun::poisonous);
    case IS_MOVABLE:
      return NounFlag(g, p1, &Noun::movable);
    case NOUN_HERE:
      return IsHere(g, noun);
    case NOUN_WORN:
      return where(noun) == LOC_WORN;
    case NOUN_CARRIED:
      return where(noun) == LOC_CARRIED;
    case NOUN_NOWHERE:
      return where(noun) == LOC_NOWHERE;
    case NOUN_SOMEWHERE:
      return where(noun) != LOC_NOWHERE;
    case NOUN_IN_THIS_ROOM:
      return where(noun) == s.CurrentRoom;
    case NOUN_LOCATED_AT:
      // The thing is the sentence's noun, so p1 is the place; in LOCATED_AT p1 is the thing and p2
      // the place.
      return w.LocationOf(noun) == p1;
    case NOUN_ON:
      return NounFlag(g, noun, &Noun::on);
    case NOUN_OFF:
      return w.IsNoun(noun) && !w.NounRec(noun).on;
    case NOUN_OPEN:
      return NounFlag(g, noun, &Noun::open);
    case NOUN_CLOSED:
      return w.IsNoun(noun) && !w.NounRec(noun).open;
    case NOUN_LOCKED:
      return NounFlag(g, noun, &Noun::locked);
    case NOUN_UNLOCKED:
      return w.IsNoun(noun) && !w.NounRec(noun).locked;
    case NOUN_EDIBLE:
      return NounFlag(g, noun, &Noun::edible);
    case NOUN_DRINKABLE:
      return NounFlag(g, noun, &Noun::drinkable);
    case NOUN_POISONOUS:
      return NounFlag(g, noun, &Noun::poisonous);
    case NOUN_MOVABLE:
      return NounFlag(g, noun, &Noun::movable);
    case NOUN_POINTS_ARE:
      // If the sentence's number names no noun, all three points tests are false, and so are the
      // three weight tests.
      return points([&](int16_t v) { return v == p1; });
    case NOUN_POINTS_ABOVE:
      return points([&](int16_t v) { return v > p1; });
    case NOUN_POINTS_BELOW:
      return points([&](int16_t v) { return v < p1; });
    case NOUN_WEIGHT_IS:
      return weight([&](int16_t v) { return v == p1; });
    case NOUN_WEIGHT_ABOVE:
      return weight([&](int16_t v) { return v > p1; });
    case NOUN_WEIGHT_BELOW:
      return weight([&](int16_t v) { return v < p1; });
    case LIT:
      return HasLight(g);
    case NEEDS_LIGHT:
      return w.RoomRec(s.CurrentRoom).light > 0;
    case FLAG_SET:
      return FlagIs(s, p1, true);
    case FLAG_CLEAR:
      return FlagIs(s, p1, false);
    case SCORE_IS:
      return ComputeScore(g) == p1;
    case SCORE_ABOVE:
      return ComputeScore(g) > p1;
    case SCORE_BELOW:
      return ComputeScore(g) < p1;
    case NUMBER_IS:
      // Compares the number last accepted by ASK_NUMBER, which stays until another is entered.
      return s.NumberEntered == p1;
    case NUMBER_ABOVE:
      return s.NumberEntered > p1;
    case NUMBER_BELOW:
      return s.NumberEntered < p1;
    case ANSWER_RIGHT:
      // The result of the latest ASK_QUESTION. That action starts by clearing it, so a question
      // that isn't put to the player counts as answered wrong.
      return s.AnswerMatched;
    case ANSWER_WRONG:
      return !s.AnswerMatched;
    case TURNS_ARE:
      return s.TurnCount == p1;
    case TURNS_ABOVE:
      return s.TurnCount > p1;
    case TURNS_BELOW:
      return s.TurnCount < p1;
    case COUNTER_IS:
      return counter(p1, [&](int16_t v) { return v == p2; });
    case COUNTER_ABOVE:
      return counter(p1, [&](int16_t v) { return v > p2; });
    case COUNTER_BELOW:
      return counter(p1, [&](int16_t v) { return v < p2; });
    case VAR_IS:
      return variable(p1, [&](int16_t v) { return v == p2; });
    case VAR_ABOVE:
      return variable(p1, [&](int16_t v) { return v > p2; });
    case VAR_BELOW:
      return variable(p1, [&](int16_t v) { return v < p2; });
    // The outer call fetches variable p2 and the inner one compares variable p1 with it, so both
    // indexes must be in range. If p1 holds 4 and p2 holds 9, the test is 4 < 9.
    case VAR_BELOW_VAR:
      return variable(
          p2, [&](int16_t other) { return variable(p1, [&](int16_t v) { return v < other; }); });
    case VAR_BELOW_RANDOM: {
      // Drawn before the index p1 is checked, so a bad index can still use up a random number.
      // With p2 at 3, r is 0 to 3, and a variable holding 1 passes when r is 2 or 3.
      int32_t r = RandomUpTo(g, p2);
      return variable(p1, [&](int16_t v) { return v < r; });
    }
    case ADDRESSEE_HERE:
      // Addressee 0 means that nobody is addressed. RunCustomCommandScans sets it to 0 for the
      // every-turn commands, so this is false there.
      return sentence.Addressee != 0 && IsHere(g, sentence.Addressee);
    case ADDRESSEE_IS:
      return sentence.Addressee == p1;
    case NOUN_IS:
      return noun == p1;
    case OBJECT_IS:
      return sentence.ObjectNumber == p1;
    case HAS_ITEMS:
      return ItemCount(g, p1) > 0;
    case CHANCE:
      // Below(100) gives 0 to 99, so 30 passes on the thirty draws 0 to 29, 0 fails every time and
      // 100 passes every time. The cast keeps the comparison signed, so a negative p1 fails too.
      return static_cast<int32_t>(g.platform.random.Below(100)) < p1;
    case ASK_YES:
      // Each evaluation puts the question again, so a list that reaches both ASK_YES and ASK_NO
      // asks twice.
      return AskYesNo(g) == 'Y';
    case ASK_NO:
      return AskYesNo(g) == 'N';
    case VERB_IS_DIRECTION:
      // Reads the sentence's own verb, not the words of the scan, so the every-turn commands,
      // which are scanned with ANY, can test it as well.
      return IsDirectionWord(sentence.SentenceVerb);
    case NOUN_IS_CREATURE:
      return NamesCreature(g, sentence.SentenceNoun);
    case OBJECT_IS_CREATURE:
      return NamesCreature(g, sentence.SentenceObject);
    case OBJECT_HERE:
      return IsHere(g, sentence.ObjectNumber);
  }
  return false;  // a code that is no condition: the interpreter never passes one
}

}  // namespace quorl
