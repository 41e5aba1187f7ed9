// The token table.
#include "world/cmd_tokens.hpp"

#include <array>

namespace quorl {

namespace {

// A row of the table for a named code; it does not compile when the enumerator of the same
// name has another code.
// The kinds after the parameter count say what each parameter names.
template <auto kEnumerator, int kCode>
consteval TokenInfo Row(std::string_view mnemonic, int params, TokenKind kind,
                        std::array<ParamKind, 2> param_kinds = {}) {
  // Enumerator and code are template arguments because a static_assert can't use a function's
  // parameters, not even in a consteval function. If the numbers of IN_ROOM and ROOM_ABOVE were
  // swapped in the table, the build would stop here.
  static_assert(static_cast<int>(kEnumerator) == kCode,
                "the enumerator of this mnemonic differs from its code in the token table");
  // Kinds that a row does not give are value-initialized and so read as ParamKind::Number, the
  // enumerator with the value 0. FIRST_VISIT, with no parameters, therefore holds two Number
  // entries, and a reader must go by params to know how many count. More than two kinds do not
  // compile, but the count and the kinds listed are not compared, so change them together.
  return {kCode, mnemonic, params, kind, param_kinds};
}

using P = ParamKind;
// The one spelling of the name gives both the enumerator and, through #name, the mnemonic text, so
// the two can't drift apart. CONDITION(19, LOCATED_AT, 2, P::Thing, P::Location) becomes
// Row<ConditionCode::LOCATED_AT, 19>("LOCATED_AT", 2, TokenKind::Condition, {P::Thing,
// P::Location}). A row without parameters leaves the braces empty.
#define CONDITION(code, name, params, ...) \
  Row<ConditionCode::name, code>(#name, params, TokenKind::Condition, {__VA_ARGS__})
// Only the enum and the stored kind differ from CONDITION. A row written with the wrong one of the
// two macros does not compile, unless the other enum holds the same name with the same code.
#define ACTION(code, name, params, ...) \
  Row<ActionCode::name, code>(#name, params, TokenKind::Action, {__VA_ARGS__})

// Conditions take the codes 0 to 89 and actions 92 to 171, with NOT and OR between them as plain
// rows that bypass the enumerator check. A new code needs its enumerator, its row at the matching
// place and a larger kTokenCodeCount. Too many rows do not compile; too few leave zeroed rows at
// the end, whose code 0 fails the check of places below. The outer braces belong to std::array,
// the inner ones to the array inside it.
constexpr std::array<TokenInfo, kTokenCodeCount> kTokens = {{
    CONDITION(0, IN_ROOM, 1, P::Room),
    CONDITION(1, ROOM_ABOVE, 1, P::Number),
    CONDITION(2, ROOM_BELOW, 1, P::Number),
    CONDITION(3, FIRST_VISIT, 0),
    CONDITION(4, FIRST_TURN, 0),
    CONDITION(5, CARRYING_SOMETHING, 0),
    CONDITION(6, CARRYING_NOTHING, 0),
    CONDITION(7, WEARING_SOMETHING, 0),
    CONDITION(8, CARRYING_POINTS, 1, P::Number),
    CONDITION(9, WEARING_NOTHING, 0),
    CONDITION(10, WEIGHT_IS, 1, P::Number),
    CONDITION(11, WEIGHT_ABOVE, 1, P::Number),
    CONDITION(12, WEIGHT_BELOW, 1, P::Number),
    CONDITION(13, HERE, 1, P::Thing),
    CONDITION(14, WORN, 1, P::Thing),
    CONDITION(15, CARRIED, 1, P::Thing),
    CONDITION(16, NOWHERE, 1, P::Thing),
    CONDITION(17, SOMEWHERE, 1, P::Thing),
    CONDITION(18, IN_THIS_ROOM, 1, P::Thing),
    CONDITION(19, LOCATED_AT, 2, P::Thing, P::Location),
    CONDITION(20, SAME_PLACE, 2, P::Thing, P::Thing),
    CONDITION(21, IS_ON, 1, P::Noun),
    CONDITION(22, IS_OFF, 1, P::Noun),
    CONDITION(23, IS_FOLLOWER, 1, P::Creature),
    CONDITION(24, IS_OPEN, 1, P::Noun),
    CONDITION(25, IS_CLOSED, 1, P::Noun),
    CONDITION(26, IS_LOCKED, 1, P::Noun),
    CONDITION(27, IS_UNLOCKED, 1, P::Noun),
    CONDITION(28, IS_EDIBLE, 1, P::Noun),
    CONDITION(29, IS_DRINKABLE, 1, P::Noun),
    CONDITION(30, IS_POISONOUS, 1, P::Noun),
    CONDITION(31, IS_MOVABLE, 1, P::Noun),
    CONDITION(32, NOUN_HERE, 0),
    CONDITION(33, NOUN_WORN, 0),
    CONDITION(34, NOUN_CARRIED, 0),
    CONDITION(35, NOUN_NOWHERE, 0),
    CONDITION(36, NOUN_SOMEWHERE, 0),
    CONDITION(37, NOUN_IN_THIS_ROOM, 0),
    CONDITION(38, NOUN_LOCATED_AT, 1, P::Location),
    CONDITION(39, NOUN_ON, 0),
    CONDITION(40, NOUN_OFF, 0),
    CONDITION(41, NOUN_OPEN, 0),
    CONDITION(42, NOUN_CLOSED, 0),
    CONDITION(43, NOUN_LOCKED, 0),
    CONDITION(44, NOUN_UNLOCKED, 0),
    CONDITION(45, NOUN_EDIBLE, 0),
    CONDITION(46, NOUN_DRINKABLE, 0),
    CONDITION(47, NOUN_POISONOUS, 0),
    CONDITION(48, NOUN_MOVABLE, 0),
    CONDITION(49, NOUN_POINTS_ARE, 1, P::Number),
    CONDITION(50, NOUN_POINTS_ABOVE, 1, P::Number),
    CONDITION(51, NOUN_POINTS_BELOW, 1, P::Number),
    CONDITION(52, NOUN_WEIGHT_IS, 1, P::Number),
    CONDITION(53, NOUN_WEIGHT_ABOVE, 1, P::Number),
    CONDITION(54, NOUN_WEIGHT_BELOW, 1, P::Number),
    CONDITION(55, LIT, 0),
    CONDITION(56, NEEDS_LIGHT, 0),
    CONDITION(57, FLAG_SET, 1, P::Flag),
    CONDITION(58, FLAG_CLEAR, 1, P::Flag),
    CONDITION(59, SCORE_IS, 1, P::Number),
    CONDITION(60, SCORE_ABOVE, 1, P::Number),
    CONDITION(61, SCORE_BELOW, 1, P::Number),
    CONDITION(62, NUMBER_IS, 1, P::Number),
    CONDITION(63, NUMBER_ABOVE, 1, P::Number),
    CONDITION(64, NUMBER_BELOW, 1, P::Number),
    CONDITION(65, ANSWER_RIGHT, 0),
    CONDITION(66, ANSWER_WRONG, 0),
    CONDITION(67, TURNS_ARE, 1, P::Number),
    CONDITION(68, TURNS_ABOVE, 1, P::Number),
    CONDITION(69, TURNS_BELOW, 1, P::Number),
    CONDITION(70, COUNTER_IS, 2, P::Counter, P::Number),
    CONDITION(71, COUNTER_ABOVE, 2, P::Counter, P::Number),
    CONDITION(72, COUNTER_BELOW, 2, P::Counter, P::Number),
    CONDITION(73, VAR_IS, 2, P::Variable, P::Number),
    CONDITION(74, VAR_ABOVE, 2, P::Variable, P::Number),
    CONDITION(75, VAR_BELOW, 2, P::Variable, P::Number),
    CONDITION(76, VAR_BELOW_VAR, 2, P::Variable, P::Variable),
    CONDITION(77, VAR_BELOW_RANDOM, 2, P::Variable, P::Number),
    CONDITION(78, ADDRESSEE_HERE, 0),
    CONDITION(79, ADDRESSEE_IS, 1, P::Addressee),
    CONDITION(80, NOUN_IS, 1, P::ThingOrNone),
    CONDITION(81, OBJECT_IS, 1, P::ThingOrNone),
    CONDITION(82, HAS_ITEMS, 1, P::Location),
    CONDITION(83, CHANCE, 1, P::Number),
    CONDITION(84, ASK_YES, 0),
    CONDITION(85, ASK_NO, 0),
    CONDITION(86, VERB_IS_DIRECTION, 0),
    CONDITION(87, NOUN_IS_CREATURE, 0),
    CONDITION(88, OBJECT_IS_CREATURE, 0),
    CONDITION(89, OBJECT_HERE, 0),
    {90, "NOT", 0, TokenKind::Not},
    {91, "OR", 0, TokenKind::Or},
    ACTION(92, GOTO, 1, P::Room),
    ACTION(93, GOTO_RANDOM, 2, P::Room, P::Room),
    ACTION(94, VAR_GETS_ROOM, 1, P::Variable),
    ACTION(95, VAR_GETS_NOUN, 1, P::Variable),
    ACTION(96, VAR_GETS_OBJECT, 1, P::Variable),
    ACTION(97, GOTO_VAR, 1, P::Variable),
    ACTION(98, MOVE_TO_VAR, 2, P::Thing, P::Variable),
    ACTION(99, CARRY_VAR, 1, P::Variable),
    ACTION(100, MESSAGE_VAR, 1, P::Variable),
    ACTION(101, CARRY, 1, P::Thing),
    ACTION(102, WEAR, 1, P::Thing),
    ACTION(103, BRING, 1, P::Thing),
    ACTION(104, FETCH, 1, P::Thing),
    ACTION(105, CARRY_NOUN, 0),
    ACTION(106, WEAR_NOUN, 0),
    ACTION(107, DROP_NOUN, 0),
    ACTION(108, LEAVE_NOUN, 0),
    ACTION(109, DROP_ALL, 0),
    ACTION(110, UNWEAR_ALL, 0),
    ACTION(111, DIE, 0),
    ACTION(112, SUMMON, 1, P::Thing),
    ACTION(113, MOVE, 2, P::Thing, P::Location),
    ACTION(114, PLACE_NOUN, 0),
    ACTION(115, MOVE_NOUN, 1, P::Location),
    ACTION(116, STASH_CARRIED, 1, P::Location),
    ACTION(117, STASH_POINTS, 2, P::Location, P::Number),
    ACTION(118, MOVE_ALL_FROM, 2, P::Location, P::Location),
    ACTION(119, DESTROY, 1, P::Thing),
    ACTION(120, DESTROY_NOUN, 0),
    ACTION(121, SWAP, 2, P::Thing, P::Thing),
    ACTION(122, MOVE_TO_THING, 2, P::Thing, P::Thing),
    ACTION(123, NOUN_TO_THING, 1, P::Thing),
    ACTION(124, FOLLOW, 1, P::Creature),
    ACTION(125, UNFOLLOW, 1, P::Creature),
    ACTION(126, SEND_FOLLOWERS, 1, P::Room),
    ACTION(127, REDIRECT, 0),
    ACTION(128, RANDOM_MESSAGE, 2, P::Message, P::Message),
    ACTION(129, LIST_CONTENTS, 1, P::Location),
    ACTION(130, OPEN, 1, P::Noun),
    ACTION(131, CLOSE, 1, P::Noun),
    ACTION(132, LOCK, 1, P::Noun),
    ACTION(133, UNLOCK, 1, P::Noun),
    ACTION(134, OPEN_NOUN, 0),
    ACTION(135, CLOSE_NOUN, 0),
    ACTION(136, LOCK_NOUN, 0),
    ACTION(137, UNLOCK_NOUN, 0),
    ACTION(138, SHOW_SCORE, 0),
    ACTION(139, ADD_POINTS, 1, P::Number),
    ACTION(140, SUB_POINTS, 1, P::Number),
    ACTION(141, INVENTORY, 0),
    ACTION(142, WAIT_RETURN, 0),
    ACTION(143, WAIT_TURN, 0),
    ACTION(144, PAUSE, 1, P::Number),
    ACTION(145, CLEAR_SCREEN, 0),
    ACTION(146, DESCRIBE, 1, P::Describable),
    ACTION(147, REDESCRIBE, 0),
    ACTION(148, MESSAGE, 1, P::Message),
    ACTION(149, BLANK_LINE, 0),
    ACTION(150, TONE, 2, P::Number, P::Number),
    ACTION(151, ASK_NUMBER, 2, P::Number, P::Number),
    ACTION(152, ASK_QUESTION, 1, P::Question),
    ACTION(153, LINK_EXIT, 2, P::Exit, P::RoomOrNone),
    ACTION(154, SET_FLAG, 1, P::Flag),
    ACTION(155, CLEAR_FLAG, 1, P::Flag),
    ACTION(156, TOGGLE_FLAG, 1, P::Flag),
    ACTION(157, START_COUNTER, 1, P::Counter),
    ACTION(158, STOP_COUNTER, 1, P::Counter),
    ACTION(159, SET_VAR, 2, P::Variable, P::Number),
    ACTION(160, ADD_VAR, 2, P::Variable, P::Number),
    ACTION(161, SUB_VAR, 2, P::Variable, P::Number),
    ACTION(162, ADD_VAR_VAR, 2, P::Variable, P::Variable),
    ACTION(163, SUB_VAR_VAR, 2, P::Variable, P::Variable),
    ACTION(164, RANDOM_VAR, 2, P::Variable, P::Number),
    ACTION(165, VAR_FROM_NOUN, 1, P::Variable),
    ACTION(166, VAR_FROM_OBJECT, 1, P::Variable),
    ACTION(167, WIN_GAME, 0),
    ACTION(168, END_GAME, 0),
    ACTION(169, NEXT_COMMAND, 0),
    ACTION(170, STOP_SCAN, 0),
    ACTION(171, DONE, 0),
}};

#undef CONDITION
#undef ACTION

// Every code sits at its own place, so that a code is its index into the table.
constexpr bool EachCodeAtItsPlace() {
  // Row compares a code with its enumerator but not with its position, so the position needs this
  // check of its own. If the row of GOTO, code 92, slipped to index 91, the loop would return
  // false there.
  for (std::size_t i = 0; i < kTokens.size(); ++i)
    if (kTokens[i].code != static_cast<int>(i)) return false;
  return true;
}
// Evaluated while compiling, which works because kTokens is constexpr. TokenByCode relies on it:
// with a row out of place, a code would silently get the mnemonic and parameter count of another
// token.
static_assert(EachCodeAtItsPlace());
// Ties the two constants in the header to the rows they index, 90 and 91. Since those rows are
// written without an enumerator, this is what stops the build when the constants and the table
// disagree.
static_assert(kTokens[kTokenNot].kind == TokenKind::Not && kTokens[kTokenOr].kind == TokenKind::Or);

}  // namespace

std::string_view ParamKindName(ParamKind kind) {
  // With no default label, a compiler that checks switches over enums can warn when a kind is
  // added without a word here. The views returned refer to string literals, so they stay valid for
  // the whole run.
  switch (kind) {
    case ParamKind::Number:
      return "number";
    case ParamKind::Room:
      return "room";
    case ParamKind::RoomOrNone:
      return "room-or-0";
    case ParamKind::Noun:
      return "noun";
    case ParamKind::Creature:
      return "creature";
    case ParamKind::Thing:
      return "thing";
    case ParamKind::ThingOrNone:
      return "thing-or-0";
    case ParamKind::Describable:
      return "room-or-thing";
    case ParamKind::Location:
      return "location";
    case ParamKind::Addressee:
      return "addressee";
    case ParamKind::Message:
      return "message";
    case ParamKind::Question:
      return "question";
    case ParamKind::Flag:
      return "flag";
    case ParamKind::Counter:
      return "counter";
    case ParamKind::Variable:
      return "variable";
    case ParamKind::Exit:
      return "exit";
  }
  // Reached only by a value that matches no case, such as an integer cast to the enum. Without it
  // such a value would run off the end of a function that must return something, which is
  // undefined behaviour.
  return "number";
}

std::span<const TokenInfo> TokenTable() {
  // The span refers to the constant table itself, which lives as long as the program, so it and
  // pointers to its rows may be kept.
  return kTokens;
}

const TokenInfo* TokenByCode(int code) {
  // The range test has to come before the cast below, which would turn -1 into a huge index. Code
  // 171 gives DONE, 172 gives a null pointer, so callers must test the result.
  if (code < 0 || code >= kTokenCodeCount) return nullptr;
  return &kTokens[static_cast<std::size_t>(code)];
}

const TokenInfo* TokenByMnemonic(std::string_view mnemonic) {
  // The rows are compared in code order and letter case counts: "GOTO" finds code 92, "goto" finds
  // nothing. The loop variable must stay a reference, because its address is returned; a copy
  // would be gone after the return.
  for (const TokenInfo& t : kTokens)
    if (t.mnemonic == mnemonic) return &t;
  return nullptr;
}

int TokenParamCount(int16_t token_word) {
  // Only the low byte is the code, and TokenByCode does no masking itself. The word 348 is 256 +
  // 92, so its low byte is 92, GOTO, with one parameter. A negative word is made unsigned first:
  // -1 becomes 65535, whose low byte 255 is an illegal code and gives 0.
  const TokenInfo* t = TokenByCode(static_cast<uint16_t>(token_word) & 0xFF);
  return t ? t->params : 0;
}

}  // namespace quorl
