// The condition tokens, and the yes-or-no question two of them ask.
#include "commands/interpreter.hpp"
#include "format/verb_names.hpp"
#include "parser/line_editor.hpp"
#include "text/text.hpp"
#include "world/location.hpp"
#include "world/score.hpp"

namespace quorl {

namespace {

using enum ConditionCode;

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
  if (m <= 0) return 0;
  return static_cast<int32_t>(g.platform.random.Below(static_cast<uint32_t>(m) + 1));
}

// IN_ROOM to WEIGHT_BELOW: where the player is and what he carries and wears.
bool PlayerCondition(Game& g, ConditionCode code, int16_t p1) {
  const World& w = g.world;
  const GameState& s = g.state;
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
      for (int n = kFirstNoun; n <= w.LastNoun; ++n)
        if (w.NounRec(n).location == LOC_CARRIED && w.NounRec(n).points >= p1) return true;
      return false;
    case WEARING_NOTHING:
      return s.WornCount < 1;
    case WEIGHT_IS:
      return CarriedWeight(g) == p1;
    case WEIGHT_ABOVE:
      return CarriedWeight(g) > p1;
    case WEIGHT_BELOW:
      return CarriedWeight(g) < p1;
    default:
      return false;
  }
}

// HERE to SAME_PLACE and NOUN_HERE to NOUN_LOCATED_AT: where thing n (p1, or the sentence's
// noun) is; the located-at tests compare with `at`.
bool PlaceCondition(const Game& g, ConditionCode code, int n, int16_t p2, int16_t at) {
  const World& w = g.world;
  auto eloc = [&](int thing) { return EffectiveLocation(g, thing); };
  switch (code) {
    case HERE:
    case NOUN_HERE:
      return IsHere(g, n);
    case WORN:
    case NOUN_WORN:
      return eloc(n) == LOC_WORN;
    case CARRIED:
    case NOUN_CARRIED:
      return eloc(n) == LOC_CARRIED;
    case NOWHERE:
    case NOUN_NOWHERE:
      return eloc(n) == LOC_NOWHERE;
    case SOMEWHERE:
    case NOUN_SOMEWHERE:
      return eloc(n) != LOC_NOWHERE;
    case IN_THIS_ROOM:
    case NOUN_IN_THIS_ROOM:
      return eloc(n) == g.state.CurrentRoom;
    case LOCATED_AT:
    case NOUN_LOCATED_AT:
      return w.LocationOf(n) == at;
    case SAME_PLACE:
      return eloc(n) == eloc(p2);
    default:
      return false;
  }
}

// IS_ON to IS_MOVABLE and NOUN_ON to NOUN_MOVABLE: a field of noun n (p1, or the sentence's
// noun); false for a number that names no noun (or, for IS_FOLLOWER, no creature).
bool FieldCondition(const Game& g, ConditionCode code, int n) {
  const World& w = g.world;
  switch (code) {
    case IS_ON:
    case NOUN_ON:
      return NounFlag(g, n, &Noun::on);
    case IS_OFF:
    case NOUN_OFF:
      return w.IsNoun(n) && !w.NounRec(n).on;
    case IS_FOLLOWER:
      return w.IsCreature(n) && w.CreatureRec(n).follower;
    case IS_OPEN:
    case NOUN_OPEN:
      return NounFlag(g, n, &Noun::open);
    case IS_CLOSED:
    case NOUN_CLOSED:
      return w.IsNoun(n) && !w.NounRec(n).open;
    case IS_LOCKED:
    case NOUN_LOCKED:
      return NounFlag(g, n, &Noun::locked);
    case IS_UNLOCKED:
    case NOUN_UNLOCKED:
      return w.IsNoun(n) && !w.NounRec(n).locked;
    case IS_EDIBLE:
    case NOUN_EDIBLE:
      return NounFlag(g, n, &Noun::edible);
    case IS_DRINKABLE:
    case NOUN_DRINKABLE:
      return NounFlag(g, n, &Noun::drinkable);
    case IS_POISONOUS:
    case NOUN_POISONOUS:
      return NounFlag(g, n, &Noun::poisonous);
    case IS_MOVABLE:
    case NOUN_MOVABLE:
      return NounFlag(g, n, &Noun::movable);
    default:
      return false;
  }
}

// NOUN_POINTS_ARE to NOUN_WEIGHT_BELOW: the sentence's noun's points and weight against p1.
bool NounValueCondition(const Game& g, ConditionCode code, int16_t p1) {
  const int16_t noun = g.sentence.NounNumber;
  switch (code) {
    case NOUN_POINTS_ARE:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v == p1; });
    case NOUN_POINTS_ABOVE:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v > p1; });
    case NOUN_POINTS_BELOW:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v < p1; });
    case NOUN_WEIGHT_IS:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v == p1; });
    case NOUN_WEIGHT_ABOVE:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v > p1; });
    case NOUN_WEIGHT_BELOW:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v < p1; });
    default:
      return false;
  }
}

// LIT to TURNS_BELOW: the light, the flags, the score, the last number and answer, the turns.
bool GameCondition(Game& g, ConditionCode code, int16_t p1) {
  const GameState& s = g.state;
  switch (code) {
    case LIT:
      return HasLight(g);
    case NEEDS_LIGHT:
      return g.world.RoomRec(s.CurrentRoom).light > 0;
    case FLAG_SET:
      return InRange(p1, kFlagCount) && s.Flags[static_cast<std::size_t>(p1)];
    case FLAG_CLEAR:
      return InRange(p1, kFlagCount) && !s.Flags[static_cast<std::size_t>(p1)];
    case SCORE_IS:
      return ComputeScore(g) == p1;
    case SCORE_ABOVE:
      return ComputeScore(g) > p1;
    case SCORE_BELOW:
      return ComputeScore(g) < p1;
    case NUMBER_IS:
      return s.NumberEntered == p1;
    case NUMBER_ABOVE:
      return s.NumberEntered > p1;
    case NUMBER_BELOW:
      return s.NumberEntered < p1;
    case ANSWER_RIGHT:
      return s.AnswerMatched;
    case ANSWER_WRONG:
      return !s.AnswerMatched;
    case TURNS_ARE:
      return s.TurnCount == p1;
    case TURNS_ABOVE:
      return s.TurnCount > p1;
    case TURNS_BELOW:
      return s.TurnCount < p1;
    default:
      return false;
  }
}

// COUNTER_IS to VAR_BELOW_RANDOM: counter or variable p1 against p2; false for an index past
// the table.
bool CounterCondition(Game& g, ConditionCode code, int16_t p1, int16_t p2) {
  const GameState& s = g.state;
  auto counter = [&](int i, auto cmp) {
    return InRange(i, kCounterCount) && cmp(s.Counters[static_cast<std::size_t>(i)]);
  };
  auto variable = [&](int i, auto cmp) {
    return InRange(i, kCounterCount) && cmp(s.Variables[static_cast<std::size_t>(i)]);
  };
  switch (code) {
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
    case VAR_BELOW_VAR:
      return InRange(p2, kCounterCount) &&
             variable(p1, [&](int16_t v) { return v < s.Variables[static_cast<std::size_t>(p2)]; });
    case VAR_BELOW_RANDOM: {
      int32_t r = RandomUpTo(g, p2);
      return variable(p1, [&](int16_t v) { return v < r; });
    }
    default:
      return false;
  }
}

// ADDRESSEE_HERE to OBJECT_HERE: the sentence's addressee, things and words, chance and the
// yes-or-no question.
bool SentenceCondition(Game& g, ConditionCode code, int16_t p1) {
  const SentenceState& sentence = g.sentence;
  switch (code) {
    case ADDRESSEE_HERE:
      return sentence.Addressee != 0 && IsHere(g, sentence.Addressee);
    case ADDRESSEE_IS:
      return sentence.Addressee == p1;
    case NOUN_IS:
      return sentence.NounNumber == p1;
    case OBJECT_IS:
      return sentence.ObjectNumber == p1;
    case HAS_ITEMS:
      return ItemCount(g, p1) > 0;
    case CHANCE:
      return static_cast<int32_t>(g.platform.random.Below(100)) < p1;
    case ASK_YES:
      return AskYesNo(g) == 'Y';
    case ASK_NO:
      return AskYesNo(g) == 'N';
    case VERB_IS_DIRECTION:
      return IsDirectionWord(sentence.SentenceVerb);
    case NOUN_IS_CREATURE:
      return NamesCreature(g, sentence.SentenceNoun);
    case OBJECT_IS_CREATURE:
      return NamesCreature(g, sentence.SentenceObject);
    case OBJECT_HERE:
      return IsHere(g, sentence.ObjectNumber);
    default:
      return false;
  }
}

}  // namespace

char AskYesNo(Game& g) {
  g.out.Write("Please answer Yes or No: ");
  std::string answer = ReadInputLine(g);
  return answer.empty() ? ' ' : ToUpper(answer[0]);
}

// The table keeps the conditions in groups of neighbouring codes; each group has its function.
bool EvaluateCondition(Game& g, ConditionCode code, int16_t p1, int16_t p2) {
  const int16_t noun = g.sentence.NounNumber;
  if (code <= WEIGHT_BELOW) return PlayerCondition(g, code, p1);
  if (code <= SAME_PLACE) return PlaceCondition(g, code, p1, p2, p2);
  if (code <= IS_MOVABLE) return FieldCondition(g, code, p1);
  if (code <= NOUN_LOCATED_AT) return PlaceCondition(g, code, noun, p2, p1);
  if (code <= NOUN_MOVABLE) return FieldCondition(g, code, noun);
  if (code <= NOUN_WEIGHT_BELOW) return NounValueCondition(g, code, p1);
  if (code <= TURNS_BELOW) return GameCondition(g, code, p1);
  if (code <= VAR_BELOW_RANDOM) return CounterCondition(g, code, p1, p2);
  return SentenceCondition(g, code, p1);
}

}  // namespace quorl
