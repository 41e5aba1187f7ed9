// The token table.
#include "world/cmd_tokens.hpp"

#include <array>

namespace quorl {

namespace {

// A row of the table for a named code; it does not compile when the enumerator of the same
// name has another code.
template <auto kEnumerator, int kCode>
consteval TokenInfo Row(std::string_view mnemonic, int params, TokenKind kind) {
  static_assert(static_cast<int>(kEnumerator) == kCode,
                "the enumerator of this mnemonic differs from its code in the token table");
  return {kCode, mnemonic, params, kind};
}

#define CONDITION(code, name, params) \
  Row<ConditionCode::name, code>(#name, params, TokenKind::Condition)
#define ACTION(code, name, params) Row<ActionCode::name, code>(#name, params, TokenKind::Action)

constexpr std::array<TokenInfo, kTokenCodeCount> kTokens = {{
    CONDITION(0, IN_ROOM, 1),
    CONDITION(1, ROOM_ABOVE, 1),
    CONDITION(2, ROOM_BELOW, 1),
    CONDITION(3, FIRST_VISIT, 0),
    CONDITION(4, FIRST_TURN, 0),
    CONDITION(5, CARRYING_SOMETHING, 0),
    CONDITION(6, CARRYING_NOTHING, 0),
    CONDITION(7, WEARING_SOMETHING, 0),
    CONDITION(8, CARRYING_POINTS, 1),
    CONDITION(9, WEARING_NOTHING, 0),
    CONDITION(10, WEIGHT_IS, 1),
    CONDITION(11, WEIGHT_ABOVE, 1),
    CONDITION(12, WEIGHT_BELOW, 1),
    CONDITION(13, HERE, 1),
    CONDITION(14, WORN, 1),
    CONDITION(15, CARRIED, 1),
    CONDITION(16, NOWHERE, 1),
    CONDITION(17, SOMEWHERE, 1),
    CONDITION(18, IN_THIS_ROOM, 1),
    CONDITION(19, LOCATED_AT, 2),
    CONDITION(20, SAME_PLACE, 2),
    CONDITION(21, IS_ON, 1),
    CONDITION(22, IS_OFF, 1),
    CONDITION(23, IS_FOLLOWER, 1),
    CONDITION(24, IS_OPEN, 1),
    CONDITION(25, IS_CLOSED, 1),
    CONDITION(26, IS_LOCKED, 1),
    CONDITION(27, IS_UNLOCKED, 1),
    CONDITION(28, IS_EDIBLE, 1),
    CONDITION(29, IS_DRINKABLE, 1),
    CONDITION(30, IS_POISONOUS, 1),
    CONDITION(31, IS_MOVABLE, 1),
    CONDITION(32, NOUN_HERE, 0),
    CONDITION(33, NOUN_WORN, 0),
    CONDITION(34, NOUN_CARRIED, 0),
    CONDITION(35, NOUN_NOWHERE, 0),
    CONDITION(36, NOUN_SOMEWHERE, 0),
    CONDITION(37, NOUN_IN_THIS_ROOM, 0),
    CONDITION(38, NOUN_LOCATED_AT, 1),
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
    CONDITION(49, NOUN_POINTS_ARE, 1),
    CONDITION(50, NOUN_POINTS_ABOVE, 1),
    CONDITION(51, NOUN_POINTS_BELOW, 1),
    CONDITION(52, NOUN_WEIGHT_IS, 1),
    CONDITION(53, NOUN_WEIGHT_ABOVE, 1),
    CONDITION(54, NOUN_WEIGHT_BELOW, 1),
    CONDITION(55, LIT, 0),
    CONDITION(56, NEEDS_LIGHT, 0),
    CONDITION(57, FLAG_SET, 1),
    CONDITION(58, FLAG_CLEAR, 1),
    CONDITION(59, SCORE_IS, 1),
    CONDITION(60, SCORE_ABOVE, 1),
    CONDITION(61, SCORE_BELOW, 1),
    CONDITION(62, NUMBER_IS, 1),
    CONDITION(63, NUMBER_ABOVE, 1),
    CONDITION(64, NUMBER_BELOW, 1),
    CONDITION(65, ANSWER_RIGHT, 0),
    CONDITION(66, ANSWER_WRONG, 0),
    CONDITION(67, TURNS_ARE, 1),
    CONDITION(68, TURNS_ABOVE, 1),
    CONDITION(69, TURNS_BELOW, 1),
    CONDITION(70, COUNTER_IS, 2),
    CONDITION(71, COUNTER_ABOVE, 2),
    CONDITION(72, COUNTER_BELOW, 2),
    CONDITION(73, VAR_IS, 2),
    CONDITION(74, VAR_ABOVE, 2),
    CONDITION(75, VAR_BELOW, 2),
    CONDITION(76, VAR_BELOW_VAR, 2),
    CONDITION(77, VAR_BELOW_RANDOM, 2),
    CONDITION(78, ADDRESSEE_HERE, 0),
    CONDITION(79, ADDRESSEE_IS, 1),
    CONDITION(80, NOUN_IS, 1),
    CONDITION(81, OBJECT_IS, 1),
    CONDITION(82, HAS_ITEMS, 1),
    CONDITION(83, CHANCE, 1),
    CONDITION(84, ASK_YES, 0),
    CONDITION(85, ASK_NO, 0),
    CONDITION(86, VERB_IS_DIRECTION, 0),
    CONDITION(87, NOUN_IS_CREATURE, 0),
    CONDITION(88, OBJECT_IS_CREATURE, 0),
    CONDITION(89, OBJECT_HERE, 0),
    {90, "NOT", 0, TokenKind::Not},
    {91, "OR", 0, TokenKind::Or},
    ACTION(92, GOTO, 1),
    ACTION(93, GOTO_RANDOM, 2),
    ACTION(94, VAR_GETS_ROOM, 1),
    ACTION(95, VAR_GETS_NOUN, 1),
    ACTION(96, VAR_GETS_OBJECT, 1),
    ACTION(97, GOTO_VAR, 1),
    ACTION(98, MOVE_TO_VAR, 2),
    ACTION(99, CARRY_VAR, 1),
    ACTION(100, MESSAGE_VAR, 1),
    ACTION(101, CARRY, 1),
    ACTION(102, WEAR, 1),
    ACTION(103, BRING, 1),
    ACTION(104, FETCH, 1),
    ACTION(105, CARRY_NOUN, 0),
    ACTION(106, WEAR_NOUN, 0),
    ACTION(107, DROP_NOUN, 0),
    ACTION(108, LEAVE_NOUN, 0),
    ACTION(109, DROP_ALL, 0),
    ACTION(110, UNWEAR_ALL, 0),
    ACTION(111, DIE, 0),
    ACTION(112, SUMMON, 1),
    ACTION(113, MOVE, 2),
    ACTION(114, PLACE_NOUN, 0),
    ACTION(115, MOVE_NOUN, 1),
    ACTION(116, STASH_CARRIED, 1),
    ACTION(117, STASH_POINTS, 2),
    ACTION(118, MOVE_ALL_FROM, 2),
    ACTION(119, DESTROY, 1),
    ACTION(120, DESTROY_NOUN, 0),
    ACTION(121, SWAP, 2),
    ACTION(122, MOVE_TO_THING, 2),
    ACTION(123, NOUN_TO_THING, 1),
    ACTION(124, FOLLOW, 1),
    ACTION(125, UNFOLLOW, 1),
    ACTION(126, SEND_FOLLOWERS, 1),
    ACTION(127, REDIRECT, 0),
    ACTION(128, RANDOM_MESSAGE, 2),
    ACTION(129, LIST_CONTENTS, 1),
    ACTION(130, OPEN, 1),
    ACTION(131, CLOSE, 1),
    ACTION(132, LOCK, 1),
    ACTION(133, UNLOCK, 1),
    ACTION(134, OPEN_NOUN, 0),
    ACTION(135, CLOSE_NOUN, 0),
    ACTION(136, LOCK_NOUN, 0),
    ACTION(137, UNLOCK_NOUN, 0),
    ACTION(138, SHOW_SCORE, 0),
    ACTION(139, ADD_POINTS, 1),
    ACTION(140, SUB_POINTS, 1),
    ACTION(141, INVENTORY, 0),
    ACTION(142, WAIT_RETURN, 0),
    ACTION(143, WAIT_TURN, 0),
    ACTION(144, PAUSE, 1),
    ACTION(145, CLEAR_SCREEN, 0),
    ACTION(146, DESCRIBE, 1),
    ACTION(147, REDESCRIBE, 0),
    ACTION(148, MESSAGE, 1),
    ACTION(149, BLANK_LINE, 0),
    ACTION(150, TONE, 2),
    ACTION(151, ASK_NUMBER, 2),
    ACTION(152, ASK_QUESTION, 1),
    ACTION(153, LINK_EXIT, 2),
    ACTION(154, SET_FLAG, 1),
    ACTION(155, CLEAR_FLAG, 1),
    ACTION(156, TOGGLE_FLAG, 1),
    ACTION(157, START_COUNTER, 1),
    ACTION(158, STOP_COUNTER, 1),
    ACTION(159, SET_VAR, 2),
    ACTION(160, ADD_VAR, 2),
    ACTION(161, SUB_VAR, 2),
    ACTION(162, ADD_VAR_VAR, 2),
    ACTION(163, SUB_VAR_VAR, 2),
    ACTION(164, RANDOM_VAR, 2),
    ACTION(165, VAR_FROM_NOUN, 1),
    ACTION(166, VAR_FROM_OBJECT, 1),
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
  for (std::size_t i = 0; i < kTokens.size(); ++i)
    if (kTokens[i].code != static_cast<int>(i)) return false;
  return true;
}
static_assert(EachCodeAtItsPlace());
static_assert(kTokens[kTokenNot].kind == TokenKind::Not && kTokens[kTokenOr].kind == TokenKind::Or);

}  // namespace

std::span<const TokenInfo> TokenTable() {
  return kTokens;
}

const TokenInfo* TokenByCode(int code) {
  if (code < 0 || code >= kTokenCodeCount) return nullptr;
  return &kTokens[static_cast<std::size_t>(code)];
}

const TokenInfo* TokenByMnemonic(std::string_view mnemonic) {
  for (const TokenInfo& t : kTokens)
    if (t.mnemonic == mnemonic) return &t;
  return nullptr;
}

int TokenParamCount(int16_t token_word) {
  const TokenInfo* t = TokenByCode(static_cast<uint16_t>(token_word) & 0xFF);
  return t ? t->params : 0;
}

}  // namespace quorl
