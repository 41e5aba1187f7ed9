// The condition tokens.
#include "commands/interpreter.hpp"
#include "commands/tokens.hpp"
#include "world/location.hpp"
#include "world/score.hpp"
#include "world/verb_names.hpp"

namespace quorl {

namespace {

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

}  // namespace

bool EvaluateCondition(Game& g, int code, int16_t p1, int16_t p2) {
  const World& w = g.world;
  const GameState& s = g.state;
  const SentenceState& sentence = g.sentence;
  const int16_t noun = sentence.NounNumber;
  auto eloc = [&](int n) { return EffectiveLocation(g, n); };
  auto flag = [&](int i) { return InRange(i, kFlagCount) && s.Flags[static_cast<std::size_t>(i)]; };
  auto counter = [&](int i, auto cmp) {
    return InRange(i, kCounterCount) && cmp(s.Counters[static_cast<std::size_t>(i)]);
  };
  auto variable = [&](int i, auto cmp) {
    return InRange(i, kCounterCount) && cmp(s.Variables[static_cast<std::size_t>(i)]);
  };
  switch (code) {
    case 0:
      return s.CurrentRoom == p1;
    case 1:
      return s.CurrentRoom > p1;
    case 2:
      return s.CurrentRoom < p1;
    case 3:
      return g.FirstVisit;
    case 4:
      return g.turn.FirstTurn;
    case 5:
      return s.CarriedCount > 0;
    case 6:
      return s.CarriedCount < 1;
    case 7:
      return s.WornCount > 0;
    case 8:
      for (int n = kFirstNoun; n <= w.LastNoun; ++n)
        if (w.NounRec(n).location == LOC_CARRIED && w.NounRec(n).points >= p1) return true;
      return false;
    case 9:
      return s.WornCount < 1;
    case 10:
      return CarriedWeight(g) == p1;
    case 11:
      return CarriedWeight(g) > p1;
    case 12:
      return CarriedWeight(g) < p1;
    case 13:
      return IsHere(g, p1);
    case 14:
      return eloc(p1) == LOC_WORN;
    case 15:
      return eloc(p1) == LOC_CARRIED;
    case 16:
      return eloc(p1) == LOC_NOWHERE;
    case 17:
      return eloc(p1) != LOC_NOWHERE;
    case 18:
      return eloc(p1) == s.CurrentRoom;
    case 19:
      return w.LocationOf(p1) == p2;
    case 20:
      return eloc(p1) == eloc(p2);
    case 21:
      return NounFlag(g, p1, &Noun::on);
    case 22:
      return w.IsNoun(p1) && !w.NounRec(p1).on;
    case 23:
      return w.IsCreature(p1) && w.CreatureRec(p1).follower;
    case 24:
      return NounFlag(g, p1, &Noun::open);
    case 25:
      return w.IsNoun(p1) && !w.NounRec(p1).open;
    case 26:
      return NounFlag(g, p1, &Noun::locked);
    case 27:
      return w.IsNoun(p1) && !w.NounRec(p1).locked;
    case 28:
      return NounFlag(g, p1, &Noun::edible);
    case 29:
      return NounFlag(g, p1, &Noun::drinkable);
    case 30:
      return NounFlag(g, p1, &Noun::poisonous);
    case 31:
      return NounFlag(g, p1, &Noun::movable);
    case 32:
      return IsHere(g, noun);
    case 33:
      return eloc(noun) == LOC_WORN;
    case 34:
      return eloc(noun) == LOC_CARRIED;
    case 35:
      return eloc(noun) == LOC_NOWHERE;
    case 36:
      return eloc(noun) != LOC_NOWHERE;
    case 37:
      return eloc(noun) == s.CurrentRoom;
    case 38:
      return w.LocationOf(noun) == p1;
    case 39:
      return NounFlag(g, noun, &Noun::on);
    case 40:
      return w.IsNoun(noun) && !w.NounRec(noun).on;
    case 41:
      return NounFlag(g, noun, &Noun::open);
    case 42:
      return w.IsNoun(noun) && !w.NounRec(noun).open;
    case 43:
      return NounFlag(g, noun, &Noun::locked);
    case 44:
      return w.IsNoun(noun) && !w.NounRec(noun).locked;
    case 45:
      return NounFlag(g, noun, &Noun::edible);
    case 46:
      return NounFlag(g, noun, &Noun::drinkable);
    case 47:
      return NounFlag(g, noun, &Noun::poisonous);
    case 48:
      return NounFlag(g, noun, &Noun::movable);
    case 49:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v == p1; });
    case 50:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v > p1; });
    case 51:
      return NounNumberField(g, noun, &Noun::points, [&](int16_t v) { return v < p1; });
    case 52:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v == p1; });
    case 53:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v > p1; });
    case 54:
      return NounNumberField(g, noun, &Noun::weight, [&](int16_t v) { return v < p1; });
    case 55:
      return HasLight(g);
    case 56:
      return w.RoomRec(s.CurrentRoom).light > 0;
    case 57:
      return flag(p1);
    case 58:
      return InRange(p1, kFlagCount) && !s.Flags[static_cast<std::size_t>(p1)];
    case 59:
      return ComputeScore(g) == p1;
    case 60:
      return ComputeScore(g) > p1;
    case 61:
      return ComputeScore(g) < p1;
    case 62:
      return s.NumberEntered == p1;
    case 63:
      return s.NumberEntered > p1;
    case 64:
      return s.NumberEntered < p1;
    case 65:
      return s.AnswerMatched;
    case 66:
      return !s.AnswerMatched;
    case 67:
      return s.TurnCount == p1;
    case 68:
      return s.TurnCount > p1;
    case 69:
      return s.TurnCount < p1;
    case 70:
      return counter(p1, [&](int16_t v) { return v == p2; });
    case 71:
      return counter(p1, [&](int16_t v) { return v > p2; });
    case 72:
      return counter(p1, [&](int16_t v) { return v < p2; });
    case 73:
      return variable(p1, [&](int16_t v) { return v == p2; });
    case 74:
      return variable(p1, [&](int16_t v) { return v > p2; });
    case 75:
      return variable(p1, [&](int16_t v) { return v < p2; });
    case 76:
      return InRange(p2, kCounterCount) &&
             variable(p1, [&](int16_t v) { return v < s.Variables[static_cast<std::size_t>(p2)]; });
    case 77: {
      int32_t r = RandomUpTo(g, p2);
      return variable(p1, [&](int16_t v) { return v < r; });
    }
    case 78:
      return sentence.Addressee != 0 && IsHere(g, sentence.Addressee);
    case 79:
      return sentence.Addressee == p1;
    case 80:
      return noun == p1;
    case 81:
      return sentence.ObjectNumber == p1;
    case 82:
      return ItemCount(g, p1) > 0;
    case 83:
      return static_cast<int32_t>(g.platform.random.Below(100)) < p1;
    case 84:
      return AskYesNo(g) == 'Y';
    case 85:
      return AskYesNo(g) == 'N';
    case 86:
      return IsDirectionWord(sentence.SentenceVerb);
    case 87:
      return NamesCreature(g, sentence.SentenceNoun);
    case 88:
      return NamesCreature(g, sentence.SentenceObject);
    case 89:
      return IsHere(g, sentence.ObjectNumber);
    default:
      return false;
  }
}

}  // namespace quorl
