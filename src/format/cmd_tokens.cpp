// The token table.
#include "format/cmd_tokens.hpp"

#include <array>

namespace quorl {

namespace {

// A row of the table for a named code; it does not compile when the enumerator of the same
// name has another code.
// The kinds after the parameter count say what each parameter names.
template <auto kEnumerator, int kCode>
consteval TokenInfo Row(std::string_view mnemonic, int params, TokenKind kind,
                        std::string_view meaning, std::array<ParamKind, 2> param_kinds = {}) {
  // Ties each row to the enum at compile time. CONDITION(13, HERE, ...) becomes
  // Row<ConditionCode::HERE, 13>, and if HERE had any other value the build would stop here. The
  // enumerator parameter is auto so that one template serves both ConditionCode and ActionCode.
  static_assert(static_cast<int>(kEnumerator) == kCode,
                "the enumerator of this mnemonic differs from its code in the token table");
  // The values follow the member order of TokenInfo, where the parameter kinds come before the
  // meaning, unlike the order of the arguments above. The hand-written NOT and OR rows in the
  // table use this same member order, so a change to the struct's layout has to be made here and
  // in those two rows.
  return {kCode, mnemonic, params, kind, param_kinds, meaning};
}

using P = ParamKind;
// A row: code, mnemonic, parameter count, what it tests or does, what its parameters name.
#define CONDITION(code, name, params, meaning, ...) \
  Row<ConditionCode::name, code>(#name, params, TokenKind::Condition, meaning, {__VA_ARGS__})
// #name makes the mnemonic from the same word that picks the enumerator, so the two cannot drift
// apart. The kinds left over after the meaning land in the braces and fill the two-element array:
// LINK_EXIT passes P::Exit and P::RoomOrNone, while DONE passes none and gets a zeroed array. A
// third kind would not compile. The parameter count is a separate argument and is not compared
// with the number of kinds, so keep the two in step by hand.
#define ACTION(code, name, params, meaning, ...) \
  Row<ActionCode::name, code>(#name, params, TokenKind::Action, meaning, {__VA_ARGS__})

// Rows run in code order: conditions 0 to 89, NOT at 90, OR at 91, actions 92 to 171. In a
// meaning, p1 and p2 stand for the first and second parameter, whose kinds are listed in the same
// order; LOCATED_AT thus takes a thing, then a location. NOT and OR are written out without Row
// because they have kinds of their own and no enumerator to check; the assertion on kTokenNot and
// kTokenOr below covers them instead. The meaning is not a key: BRING, FETCH and SUMMON share one
// text and differ only in code and mnemonic.
constexpr std::array<TokenInfo, kTokenCodeCount> kTokens = {{
    CONDITION(0, IN_ROOM, 1, "the player is in room p1", P::Room),
    CONDITION(1, ROOM_ABOVE, 1, "the current room's number is above p1", P::Number),
    CONDITION(2, ROOM_BELOW, 1, "the current room's number is below p1", P::Number),
    CONDITION(3, FIRST_VISIT, 0, "this is the player's first visit to the room"),
    CONDITION(4, FIRST_TURN, 0, "this is the first command of the game or of a new life"),
    CONDITION(5, CARRYING_SOMETHING, 0, "the player carries something"),
    CONDITION(6, CARRYING_NOTHING, 0, "the player carries nothing"),
    CONDITION(7, WEARING_SOMETHING, 0, "the player wears something"),
    CONDITION(8, CARRYING_POINTS, 1, "a noun carried in hand has p1 points or more", P::Number),
    CONDITION(9, WEARING_NOTHING, 0, "the player wears nothing"),
    CONDITION(10, WEIGHT_IS, 1, "the carried weight is p1", P::Number),
    CONDITION(11, WEIGHT_ABOVE, 1, "the carried weight is above p1", P::Number),
    CONDITION(12, WEIGHT_BELOW, 1, "the carried weight is below p1", P::Number),
    CONDITION(13, HERE, 1, "thing p1 is at hand", P::Thing),
    CONDITION(14, WORN, 1, "thing p1 is worn", P::Thing),
    CONDITION(15, CARRIED, 1, "thing p1 is carried", P::Thing),
    CONDITION(16, NOWHERE, 1, "thing p1 is nowhere", P::Thing),
    CONDITION(17, SOMEWHERE, 1, "thing p1 is somewhere", P::Thing),
    CONDITION(18, IN_THIS_ROOM, 1, "thing p1 is in the current room", P::Thing),
    CONDITION(19, LOCATED_AT, 2, "thing p1 lies directly at p2", P::Thing, P::Location),
    CONDITION(20, SAME_PLACE, 2, "things p1 and p2 are in the same place", P::Thing, P::Thing),
    CONDITION(21, IS_ON, 1, "noun p1 is on", P::Noun),
    CONDITION(22, IS_OFF, 1, "noun p1 is off", P::Noun),
    CONDITION(23, IS_FOLLOWER, 1, "creature p1 follows the player", P::Creature),
    CONDITION(24, IS_OPEN, 1, "noun p1 is open", P::Noun),
    CONDITION(25, IS_CLOSED, 1, "noun p1 is closed", P::Noun),
    CONDITION(26, IS_LOCKED, 1, "noun p1 is locked", P::Noun),
    CONDITION(27, IS_UNLOCKED, 1, "noun p1 is unlocked", P::Noun),
    CONDITION(28, IS_EDIBLE, 1, "noun p1 is edible", P::Noun),
    CONDITION(29, IS_DRINKABLE, 1, "noun p1 is drinkable", P::Noun),
    CONDITION(30, IS_POISONOUS, 1, "noun p1 is poisonous", P::Noun),
    CONDITION(31, IS_MOVABLE, 1, "noun p1 is movable", P::Noun),
    CONDITION(32, NOUN_HERE, 0, "the sentence's noun is at hand"),
    CONDITION(33, NOUN_WORN, 0, "the noun is worn"),
    CONDITION(34, NOUN_CARRIED, 0, "the noun is carried"),
    CONDITION(35, NOUN_NOWHERE, 0, "the noun is nowhere (or the sentence names no thing)"),
    CONDITION(36, NOUN_SOMEWHERE, 0, "the noun is somewhere"),
    CONDITION(37, NOUN_IN_THIS_ROOM, 0, "the noun is in the current room"),
    CONDITION(38, NOUN_LOCATED_AT, 1, "the noun lies directly at p1", P::Location),
    CONDITION(39, NOUN_ON, 0, "the noun is on"),
    CONDITION(40, NOUN_OFF, 0, "the noun is off"),
    CONDITION(41, NOUN_OPEN, 0, "the noun is open"),
    CONDITION(42, NOUN_CLOSED, 0, "the noun is closed"),
    CONDITION(43, NOUN_LOCKED, 0, "the noun is locked"),
    CONDITION(44, NOUN_UNLOCKED, 0, "the noun is unlocked"),
    CONDITION(45, NOUN_EDIBLE, 0, "the noun is edible"),
    CONDITION(46, NOUN_DRINKABLE, 0, "the noun is drinkable"),
    CONDITION(47, NOUN_POISONOUS, 0, "the noun is poisonous"),
    CONDITION(48, NOUN_MOVABLE, 0, "the noun is movable"),
    CONDITION(49, NOUN_POINTS_ARE, 1, "the noun's points are p1", P::Number),
    CONDITION(50, NOUN_POINTS_ABOVE, 1, "the noun's points are above p1", P::Number),
    CONDITION(51, NOUN_POINTS_BELOW, 1, "the noun's points are below p1", P::Number),
    CONDITION(52, NOUN_WEIGHT_IS, 1, "the noun's weight is p1", P::Number),
    CONDITION(53, NOUN_WEIGHT_ABOVE, 1, "the noun's weight is above p1", P::Number),
    CONDITION(54, NOUN_WEIGHT_BELOW, 1, "the noun's weight is below p1", P::Number),
    CONDITION(55, LIT, 0, "the current room is lit"),
    CONDITION(56, NEEDS_LIGHT, 0, "the current room needs a light"),
    CONDITION(57, FLAG_SET, 1, "flag p1 is set", P::Flag),
    CONDITION(58, FLAG_CLEAR, 1, "flag p1 is clear", P::Flag),
    CONDITION(59, SCORE_IS, 1, "the score is p1", P::Number),
    CONDITION(60, SCORE_ABOVE, 1, "the score is above p1", P::Number),
    CONDITION(61, SCORE_BELOW, 1, "the score is below p1", P::Number),
    CONDITION(62, NUMBER_IS, 1, "the number last entered is p1", P::Number),
    CONDITION(63, NUMBER_ABOVE, 1, "the number last entered is above p1", P::Number),
    CONDITION(64, NUMBER_BELOW, 1, "the number last entered is below p1", P::Number),
    CONDITION(65, ANSWER_RIGHT, 0, "the last answer was right"),
    CONDITION(66, ANSWER_WRONG, 0, "the last answer was wrong"),
    CONDITION(67, TURNS_ARE, 1, "the turn count is p1", P::Number),
    CONDITION(68, TURNS_ABOVE, 1, "the turn count is above p1", P::Number),
    CONDITION(69, TURNS_BELOW, 1, "the turn count is below p1", P::Number),
    CONDITION(70, COUNTER_IS, 2, "counter p1 is p2", P::Counter, P::Number),
    CONDITION(71, COUNTER_ABOVE, 2, "counter p1 is above p2", P::Counter, P::Number),
    CONDITION(72, COUNTER_BELOW, 2, "counter p1 is below p2", P::Counter, P::Number),
    CONDITION(73, VAR_IS, 2, "variable p1 is p2", P::Variable, P::Number),
    CONDITION(74, VAR_ABOVE, 2, "variable p1 is above p2", P::Variable, P::Number),
    CONDITION(75, VAR_BELOW, 2, "variable p1 is below p2", P::Variable, P::Number),
    CONDITION(76, VAR_BELOW_VAR, 2, "variable p1 is below variable p2", P::Variable, P::Variable),
    CONDITION(77, VAR_BELOW_RANDOM, 2, "variable p1 is below a random number from 0 to p2",
              P::Variable, P::Number),
    CONDITION(78, ADDRESSEE_HERE, 0, "the creature spoken to is here"),
    CONDITION(79, ADDRESSEE_IS, 1, "the sentence is addressed to p1", P::Addressee),
    CONDITION(80, NOUN_IS, 1, "the sentence's noun is thing p1", P::ThingOrNone),
    CONDITION(81, OBJECT_IS, 1, "the sentence's object is thing p1", P::ThingOrNone),
    CONDITION(82, HAS_ITEMS, 1, "something lies at p1", P::Location),
    CONDITION(83, CHANCE, 1, "a chance of p1 percent", P::Number),
    CONDITION(84, ASK_YES, 0, "asks yes or no: the answer is yes"),
    CONDITION(85, ASK_NO, 0, "asks yes or no: the answer is no"),
    CONDITION(86, VERB_IS_DIRECTION, 0, "the verb is a direction"),
    CONDITION(87, NOUN_IS_CREATURE, 0, "the noun word names a creature"),
    CONDITION(88, OBJECT_IS_CREATURE, 0, "the object word names a creature"),
    CONDITION(89, OBJECT_HERE, 0, "the sentence's object is at hand"),
    {90, "NOT", 0, TokenKind::Not, {}, "inverts the condition that follows"},
    {91, "OR", 0, TokenKind::Or, {}, "joins two groups of conditions: either may hold"},
    ACTION(92, GOTO, 1, "the player goes to room p1", P::Room),
    ACTION(93, GOTO_RANDOM, 2, "the player goes to a random room from p1 to p2", P::Room, P::Room),
    ACTION(94, VAR_GETS_ROOM, 1, "variable p1 := the current room", P::Variable),
    ACTION(95, VAR_GETS_NOUN, 1, "variable p1 := the sentence's noun", P::Variable),
    ACTION(96, VAR_GETS_OBJECT, 1, "variable p1 := the sentence's object", P::Variable),
    ACTION(97, GOTO_VAR, 1, "the player goes to the room in variable p1", P::Variable),
    ACTION(98, MOVE_TO_VAR, 2, "thing p1 moves to the place in variable p2", P::Thing, P::Variable),
    ACTION(99, CARRY_VAR, 1, "the thing in variable p1 is carried", P::Variable),
    ACTION(100, MESSAGE_VAR, 1, "shows the message in variable p1", P::Variable),
    ACTION(101, CARRY, 1, "thing p1 is carried", P::Thing),
    ACTION(102, WEAR, 1, "thing p1 is worn", P::Thing),
    ACTION(103, BRING, 1, "thing p1 comes to the current room", P::Thing),
    ACTION(104, FETCH, 1, "thing p1 comes to the current room", P::Thing),
    ACTION(105, CARRY_NOUN, 0, "the noun is carried"),
    ACTION(106, WEAR_NOUN, 0, "the noun is worn"),
    ACTION(107, DROP_NOUN, 0, "the noun goes to the current room"),
    ACTION(108, LEAVE_NOUN, 0, "the noun goes to the current room"),
    ACTION(109, DROP_ALL, 0, "the player drops everything carried"),
    ACTION(110, UNWEAR_ALL, 0, "the player drops everything worn"),
    ACTION(111, DIE, 0, "the player dies; the sentence ends"),
    ACTION(112, SUMMON, 1, "thing p1 comes to the current room", P::Thing),
    ACTION(113, MOVE, 2, "thing p1 moves to p2", P::Thing, P::Location),
    ACTION(114, PLACE_NOUN, 0, "the noun goes to the current room"),
    ACTION(115, MOVE_NOUN, 1, "the noun moves to p1", P::Location),
    ACTION(116, STASH_CARRIED, 1, "everything carried (points 0 or more) moves to p1", P::Location),
    ACTION(117, STASH_POINTS, 2, "everything carried with points above p2 moves to p1", P::Location,
           P::Number),
    ACTION(118, MOVE_ALL_FROM, 2, "everything at p1 moves to p2", P::Location, P::Location),
    ACTION(119, DESTROY, 1, "thing p1 goes nowhere", P::Thing),
    ACTION(120, DESTROY_NOUN, 0, "the noun goes nowhere"),
    ACTION(121, SWAP, 2, "things p1 and p2 change places", P::Thing, P::Thing),
    ACTION(122, MOVE_TO_THING, 2, "thing p1 moves to where thing p2 is", P::Thing, P::Thing),
    ACTION(123, NOUN_TO_THING, 1, "the noun moves to where thing p1 is", P::Thing),
    ACTION(124, FOLLOW, 1, "creature p1 follows the player", P::Creature),
    ACTION(125, UNFOLLOW, 1, "creature p1 stops following", P::Creature),
    ACTION(126, SEND_FOLLOWERS, 1, "the followers here go to room p1", P::Room),
    ACTION(127, REDIRECT, 0, "goes on as the sentence of the redirection record"),
    ACTION(128, RANDOM_MESSAGE, 2, "shows a random message from p1 to p2", P::Message, P::Message),
    ACTION(129, LIST_CONTENTS, 1, "lists what lies at p1", P::Location),
    ACTION(130, OPEN, 1, "noun p1 opens", P::Noun),
    ACTION(131, CLOSE, 1, "noun p1 closes", P::Noun),
    ACTION(132, LOCK, 1, "noun p1 locks", P::Noun),
    ACTION(133, UNLOCK, 1, "noun p1 unlocks", P::Noun),
    ACTION(134, OPEN_NOUN, 0, "the noun opens"),
    ACTION(135, CLOSE_NOUN, 0, "the noun closes"),
    ACTION(136, LOCK_NOUN, 0, "the noun locks"),
    ACTION(137, UNLOCK_NOUN, 0, "the noun unlocks"),
    ACTION(138, SHOW_SCORE, 0, "shows the score report"),
    ACTION(139, ADD_POINTS, 1, "gives p1 points", P::Number),
    ACTION(140, SUB_POINTS, 1, "takes p1 points away", P::Number),
    ACTION(141, INVENTORY, 0, "shows the inventory"),
    ACTION(142, WAIT_RETURN, 0, "waits for Return"),
    ACTION(143, WAIT_TURN, 0, "lets time pass, as WAIT"),
    ACTION(144, PAUSE, 1, "pauses p1 seconds", P::Number),
    ACTION(145, CLEAR_SCREEN, 0, "clears the screen"),
    ACTION(146, DESCRIBE, 1, "shows the description of p1", P::Describable),
    ACTION(147, REDESCRIBE, 0, "describes the room in full at once"),
    ACTION(148, MESSAGE, 1, "shows message p1", P::Message),
    ACTION(149, BLANK_LINE, 0, "writes a blank line"),
    ACTION(150, TONE, 2, "sounds p1 hertz for p2 milliseconds", P::Number, P::Number),
    ACTION(151, ASK_NUMBER, 2, "asks for a number from p1 to p2", P::Number, P::Number),
    ACTION(152, ASK_QUESTION, 1, "asks question p1", P::Question),
    ACTION(153, LINK_EXIT, 2, "links exit p1 of this room to room p2 both ways (0 unlinks)",
           P::Exit, P::RoomOrNone),
    ACTION(154, SET_FLAG, 1, "sets flag p1", P::Flag),
    ACTION(155, CLEAR_FLAG, 1, "clears flag p1", P::Flag),
    ACTION(156, TOGGLE_FLAG, 1, "toggles flag p1", P::Flag),
    ACTION(157, START_COUNTER, 1, "starts counter p1 (it rises by 1 every turn)", P::Counter),
    ACTION(158, STOP_COUNTER, 1, "stops counter p1", P::Counter),
    ACTION(159, SET_VAR, 2, "variable p1 := p2", P::Variable, P::Number),
    ACTION(160, ADD_VAR, 2, "variable p1 += p2", P::Variable, P::Number),
    ACTION(161, SUB_VAR, 2, "variable p1 -= p2", P::Variable, P::Number),
    ACTION(162, ADD_VAR_VAR, 2, "variable p1 += variable p2", P::Variable, P::Variable),
    ACTION(163, SUB_VAR_VAR, 2, "variable p1 -= variable p2", P::Variable, P::Variable),
    ACTION(164, RANDOM_VAR, 2, "variable p1 := a random number from 0 to p2", P::Variable,
           P::Number),
    ACTION(165, VAR_FROM_NOUN, 1, "variable p1 := the noun word as a number", P::Variable),
    ACTION(166, VAR_FROM_OBJECT, 1, "variable p1 := the object word as a number", P::Variable),
    ACTION(167, WIN_GAME, 0, "wins the game at the end of the turn"),
    ACTION(168, END_GAME, 0, "ends the game at the end of the turn"),
    ACTION(169, NEXT_COMMAND, 0, "ends this command; the next one is tried"),
    ACTION(170, STOP_SCAN, 0, "ends the scan; the built-in verb still runs"),
    ACTION(171, DONE, 0, "ends the sentence: no built-in verb"),
}};

#undef CONDITION
#undef ACTION

// Every code sits at its own place, so that a code is its index into the table.
constexpr bool EachCodeAtItsPlace() {
  // Compares every row's code with its index. If the row for code 5 were left out, index 5 would
  // hold code 6 and the test would fail. It also catches a table shorter than kTokenCodeCount: the
  // elements without a row are zeroed, and a code of 0 at the end does not match its index. Too
  // many rows fail sooner, as excess initialisers of the array.
  for (std::size_t i = 0; i < kTokens.size(); ++i)
    if (kTokens[i].code != static_cast<int>(i)) return false;
  return true;
}
// TokenByCode indexes the table directly and depends on this. A new token therefore goes in at the
// place its code gives it, with kTokenCodeCount raised to match.
static_assert(EachCodeAtItsPlace());
// Checks that the two constants point at the rows with the special kinds. Only row 90 has kind Not
// and only row 91 has kind Or, so the build fails if either constant has another value.
static_assert(kTokens[kTokenNot].kind == TokenKind::Not && kTokens[kTokenOr].kind == TokenKind::Or);

}  // namespace

// Gives the word for a parameter kind, as a view of a string literal that stays valid for the
// whole run. The switch has no default, so a compiler that warns about unhandled enumerators can
// point out a kind added to ParamKind but not here.
std::string_view ParamKindName(ParamKind kind) {
  switch (kind) {
    case ParamKind::Number:
      return "number";
    case ParamKind::Room:
      return "room";
    case ParamKind::RoomOrNone:
      // The "-or-0" ending marks the kinds that also take 0 for none. The second parameter of
      // LINK_EXIT is one: a room number links the exit and 0 unlinks it.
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
      // Named after what it accepts, not after its enumerator: the parameter of DESCRIBE may be a
      // room or a thing.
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
  // Reached only by a value that matches no case, such as an enumerator added without a name. Such
  // a value reads the same as Number, and the return keeps control from running off the end of the
  // function.
  return "number";
}

// The span looks straight into the constant table: nothing is copied, the view stays valid for the
// whole run, and the rows come in code order, so a row's position in it is its code.
std::span<const TokenInfo> TokenTable() {
  return kTokens;
}

// Finds a row by indexing, with no search: code 113 gives kTokens[113], the MOVE row. The pointer
// leads into the constant table, so it stays valid and is not the caller's to free. Codes outside
// the table, such as -1 or 172, give null, which callers have to check for.
const TokenInfo* TokenByCode(int code) {
  // The negative test has to come before the cast below, which would turn -1 into a huge index.
  if (code < 0 || code >= kTokenCodeCount) return nullptr;
  return &kTokens[static_cast<std::size_t>(code)];
}

// Searches the rows in code order and returns the first whose mnemonic is equal. The comparison is
// exact, case included, so "MOVE" finds code 113 while "move" gives null, as an empty string does.
// Conditions, actions, NOT and OR share this one set of names, and the enums cannot stop a
// condition and an action from having the same one. A new mnemonic must therefore differ from all
// the others, or the later row could not be found by name.
const TokenInfo* TokenByMnemonic(std::string_view mnemonic) {
  for (const TokenInfo& t : kTokens)
    if (t.mnemonic == mnemonic) return &t;
  return nullptr;
}

int TokenParamCount(int16_t token_word) {
  // The code is the low byte of the word; the high byte plays no part here. The word 0x0113 gives
  // 0x13, which is 19, so LOCATED_AT and 2 parameters. The cast to unsigned comes first so that a
  // negative word is masked by its bit pattern: -143 is 0xFF71, and its low byte 0x71 is 113, the
  // MOVE row. The mask leaves 0 to 255, so only codes from 172 up can miss the table.
  const TokenInfo* t = TokenByCode(static_cast<uint16_t>(token_word) & 0xFF);
  // An unknown code counts as having no parameters, just like a real token without any: 200 and
  // 171 (DONE) both give 0. A caller that needs to tell them apart has to ask TokenByCode.
  return t ? t->params : 0;
}

}  // namespace quorl
