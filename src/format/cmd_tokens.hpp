// The custom-command tokens: one table of code, mnemonic, parameter count and kind, read by
// the interpreter, its trace, the game builder and the dumper, and the codes by name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorl {

enum class TokenKind { Condition, Not, Or, Action };

// What a parameter names, so that the builder can check it and list it.
enum class ParamKind {
  Number,       // a plain number: a score, a weight, a count of turns, a chance
  Room,         // a room
  RoomOrNone,   // a room, or 0
  Noun,         // a noun
  Creature,     // a creature
  Thing,        // a noun or a creature
  ThingOrNone,  // a noun or a creature, or 0 for none
  Describable,  // a room, a noun or a creature
  Location,     // a location code: 0, 1 (carried), 1000 (worn), a room, a noun or a creature
  Addressee,    // a creature, 106 (anybody) or 107 (everybody)
  Message,      // a message number, 1 to 250
  Question,     // a question number, 1 to 25
  Flag,         // a flag index, 0 to 255
  Counter,      // a counter index, 0 to 25
  Variable,     // a variable index, 0 to 25
  Exit,         // an exit number, 1 (north) to 12 (exit)
};

// The word for a parameter kind, as the token list shows it.
std::string_view ParamKindName(ParamKind kind);

struct TokenInfo {
  int code;
  std::string_view mnemonic;
  int params;
  TokenKind kind;
  std::array<ParamKind, 2> param_kinds{};  // the first params entries count
  std::string_view meaning;                // one line, for authors; p1 and p2 are the parameters
};

inline constexpr int kTokenCodeCount = 172;  // codes 0 to 171; 172 to 255 are illegal
inline constexpr int kTokenNot = 90;
inline constexpr int kTokenOr = 91;

// The codes of the conditions and of the actions, under their mnemonics; each row of the token
// table checks, when it compiles, that its enumerator has its code.
enum class ConditionCode : int {
  IN_ROOM = 0,
  ROOM_ABOVE = 1,
  ROOM_BELOW = 2,
  FIRST_VISIT = 3,
  FIRST_TURN = 4,
  CARRYING_SOMETHING = 5,
  CARRYING_NOTHING = 6,
  WEARING_SOMETHING = 7,
  CARRYING_POINTS = 8,
  WEARING_NOTHING = 9,
  WEIGHT_IS = 10,
  WEIGHT_ABOVE = 11,
  WEIGHT_BELOW = 12,
  HERE = 13,
  WORN = 14,
  CARRIED = 15,
  NOWHERE = 16,
  SOMEWHERE = 17,
  IN_THIS_ROOM = 18,
  LOCATED_AT = 19,
  SAME_PLACE = 20,
  IS_ON = 21,
  IS_OFF = 22,
  IS_FOLLOWER = 23,
  IS_OPEN = 24,
  IS_CLOSED = 25,
  IS_LOCKED = 26,
  IS_UNLOCKED = 27,
  IS_EDIBLE = 28,
  IS_DRINKABLE = 29,
  IS_POISONOUS = 30,
  IS_MOVABLE = 31,
  NOUN_HERE = 32,
  NOUN_WORN = 33,
  NOUN_CARRIED = 34,
  NOUN_NOWHERE = 35,
  NOUN_SOMEWHERE = 36,
  NOUN_IN_THIS_ROOM = 37,
  NOUN_LOCATED_AT = 38,
  NOUN_ON = 39,
  NOUN_OFF = 40,
  NOUN_OPEN = 41,
  NOUN_CLOSED = 42,
  NOUN_LOCKED = 43,
  NOUN_UNLOCKED = 44,
  NOUN_EDIBLE = 45,
  NOUN_DRINKABLE = 46,
  NOUN_POISONOUS = 47,
  NOUN_MOVABLE = 48,
  NOUN_POINTS_ARE = 49,
  NOUN_POINTS_ABOVE = 50,
  NOUN_POINTS_BELOW = 51,
  NOUN_WEIGHT_IS = 52,
  NOUN_WEIGHT_ABOVE = 53,
  NOUN_WEIGHT_BELOW = 54,
  LIT = 55,
  NEEDS_LIGHT = 56,
  FLAG_SET = 57,
  FLAG_CLEAR = 58,
  SCORE_IS = 59,
  SCORE_ABOVE = 60,
  SCORE_BELOW = 61,
  NUMBER_IS = 62,
  NUMBER_ABOVE = 63,
  NUMBER_BELOW = 64,
  ANSWER_RIGHT = 65,
  ANSWER_WRONG = 66,
  TURNS_ARE = 67,
  TURNS_ABOVE = 68,
  TURNS_BELOW = 69,
  COUNTER_IS = 70,
  COUNTER_ABOVE = 71,
  COUNTER_BELOW = 72,
  VAR_IS = 73,
  VAR_ABOVE = 74,
  VAR_BELOW = 75,
  VAR_BELOW_VAR = 76,
  VAR_BELOW_RANDOM = 77,
  ADDRESSEE_HERE = 78,
  ADDRESSEE_IS = 79,
  NOUN_IS = 80,
  OBJECT_IS = 81,
  HAS_ITEMS = 82,
  CHANCE = 83,
  ASK_YES = 84,
  ASK_NO = 85,
  VERB_IS_DIRECTION = 86,
  NOUN_IS_CREATURE = 87,
  OBJECT_IS_CREATURE = 88,
  OBJECT_HERE = 89,
};

enum class ActionCode : int {
  GOTO = 92,
  GOTO_RANDOM = 93,
  VAR_GETS_ROOM = 94,
  VAR_GETS_NOUN = 95,
  VAR_GETS_OBJECT = 96,
  GOTO_VAR = 97,
  MOVE_TO_VAR = 98,
  CARRY_VAR = 99,
  MESSAGE_VAR = 100,
  CARRY = 101,
  WEAR = 102,
  BRING = 103,
  FETCH = 104,
  CARRY_NOUN = 105,
  WEAR_NOUN = 106,
  DROP_NOUN = 107,
  LEAVE_NOUN = 108,
  DROP_ALL = 109,
  UNWEAR_ALL = 110,
  DIE = 111,
  SUMMON = 112,
  MOVE = 113,
  PLACE_NOUN = 114,
  MOVE_NOUN = 115,
  STASH_CARRIED = 116,
  STASH_POINTS = 117,
  MOVE_ALL_FROM = 118,
  DESTROY = 119,
  DESTROY_NOUN = 120,
  SWAP = 121,
  MOVE_TO_THING = 122,
  NOUN_TO_THING = 123,
  FOLLOW = 124,
  UNFOLLOW = 125,
  SEND_FOLLOWERS = 126,
  REDIRECT = 127,
  RANDOM_MESSAGE = 128,
  LIST_CONTENTS = 129,
  OPEN = 130,
  CLOSE = 131,
  LOCK = 132,
  UNLOCK = 133,
  OPEN_NOUN = 134,
  CLOSE_NOUN = 135,
  LOCK_NOUN = 136,
  UNLOCK_NOUN = 137,
  SHOW_SCORE = 138,
  ADD_POINTS = 139,
  SUB_POINTS = 140,
  INVENTORY = 141,
  WAIT_RETURN = 142,
  WAIT_TURN = 143,
  PAUSE = 144,
  CLEAR_SCREEN = 145,
  DESCRIBE = 146,
  REDESCRIBE = 147,
  MESSAGE = 148,
  BLANK_LINE = 149,
  TONE = 150,
  ASK_NUMBER = 151,
  ASK_QUESTION = 152,
  LINK_EXIT = 153,
  SET_FLAG = 154,
  CLEAR_FLAG = 155,
  TOGGLE_FLAG = 156,
  START_COUNTER = 157,
  STOP_COUNTER = 158,
  SET_VAR = 159,
  ADD_VAR = 160,
  SUB_VAR = 161,
  ADD_VAR_VAR = 162,
  SUB_VAR_VAR = 163,
  RANDOM_VAR = 164,
  VAR_FROM_NOUN = 165,
  VAR_FROM_OBJECT = 166,
  WIN_GAME = 167,
  END_GAME = 168,
  NEXT_COMMAND = 169,
  STOP_SCAN = 170,
  DONE = 171,
};

std::span<const TokenInfo> TokenTable();
// The entry of a code (the low byte of a token word), or nothing for an illegal code.
const TokenInfo* TokenByCode(int code);
const TokenInfo* TokenByMnemonic(std::string_view mnemonic);
// How many parameter words follow a token word (an illegal code is taken to have none).
int TokenParamCount(int16_t token_word);

}  // namespace quorl
