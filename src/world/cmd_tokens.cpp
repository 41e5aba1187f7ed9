// The token table.
#include "world/cmd_tokens.hpp"

#include <array>

namespace quorl {

namespace {

constexpr TokenKind C = TokenKind::Condition;
constexpr TokenKind A = TokenKind::Action;
using P = ParamKind;

constexpr std::array<TokenInfo, kTokenCodeCount> kTokens = {{
    {0, "IN_ROOM", 1, C, {P::Room}},
    {1, "ROOM_ABOVE", 1, C, {P::Number}},
    {2, "ROOM_BELOW", 1, C, {P::Number}},
    {3, "FIRST_VISIT", 0, C},
    {4, "FIRST_TURN", 0, C},
    {5, "CARRYING_SOMETHING", 0, C},
    {6, "CARRYING_NOTHING", 0, C},
    {7, "WEARING_SOMETHING", 0, C},
    {8, "CARRYING_POINTS", 1, C, {P::Number}},
    {9, "WEARING_NOTHING", 0, C},
    {10, "WEIGHT_IS", 1, C, {P::Number}},
    {11, "WEIGHT_ABOVE", 1, C, {P::Number}},
    {12, "WEIGHT_BELOW", 1, C, {P::Number}},
    {13, "HERE", 1, C, {P::Thing}},
    {14, "WORN", 1, C, {P::Thing}},
    {15, "CARRIED", 1, C, {P::Thing}},
    {16, "NOWHERE", 1, C, {P::Thing}},
    {17, "SOMEWHERE", 1, C, {P::Thing}},
    {18, "IN_THIS_ROOM", 1, C, {P::Thing}},
    {19, "LOCATED_AT", 2, C, {P::Thing, P::Location}},
    {20, "SAME_PLACE", 2, C, {P::Thing, P::Thing}},
    {21, "IS_ON", 1, C, {P::Noun}},
    {22, "IS_OFF", 1, C, {P::Noun}},
    {23, "IS_FOLLOWER", 1, C, {P::Creature}},
    {24, "IS_OPEN", 1, C, {P::Noun}},
    {25, "IS_CLOSED", 1, C, {P::Noun}},
    {26, "IS_LOCKED", 1, C, {P::Noun}},
    {27, "IS_UNLOCKED", 1, C, {P::Noun}},
    {28, "IS_EDIBLE", 1, C, {P::Noun}},
    {29, "IS_DRINKABLE", 1, C, {P::Noun}},
    {30, "IS_POISONOUS", 1, C, {P::Noun}},
    {31, "IS_MOVABLE", 1, C, {P::Noun}},
    {32, "NOUN_HERE", 0, C},
    {33, "NOUN_WORN", 0, C},
    {34, "NOUN_CARRIED", 0, C},
    {35, "NOUN_NOWHERE", 0, C},
    {36, "NOUN_SOMEWHERE", 0, C},
    {37, "NOUN_IN_THIS_ROOM", 0, C},
    {38, "NOUN_LOCATED_AT", 1, C, {P::Location}},
    {39, "NOUN_ON", 0, C},
    {40, "NOUN_OFF", 0, C},
    {41, "NOUN_OPEN", 0, C},
    {42, "NOUN_CLOSED", 0, C},
    {43, "NOUN_LOCKED", 0, C},
    {44, "NOUN_UNLOCKED", 0, C},
    {45, "NOUN_EDIBLE", 0, C},
    {46, "NOUN_DRINKABLE", 0, C},
    {47, "NOUN_POISONOUS", 0, C},
    {48, "NOUN_MOVABLE", 0, C},
    {49, "NOUN_POINTS_ARE", 1, C, {P::Number}},
    {50, "NOUN_POINTS_ABOVE", 1, C, {P::Number}},
    {51, "NOUN_POINTS_BELOW", 1, C, {P::Number}},
    {52, "NOUN_WEIGHT_IS", 1, C, {P::Number}},
    {53, "NOUN_WEIGHT_ABOVE", 1, C, {P::Number}},
    {54, "NOUN_WEIGHT_BELOW", 1, C, {P::Number}},
    {55, "LIT", 0, C},
    {56, "NEEDS_LIGHT", 0, C},
    {57, "FLAG_SET", 1, C, {P::Flag}},
    {58, "FLAG_CLEAR", 1, C, {P::Flag}},
    {59, "SCORE_IS", 1, C, {P::Number}},
    {60, "SCORE_ABOVE", 1, C, {P::Number}},
    {61, "SCORE_BELOW", 1, C, {P::Number}},
    {62, "NUMBER_IS", 1, C, {P::Number}},
    {63, "NUMBER_ABOVE", 1, C, {P::Number}},
    {64, "NUMBER_BELOW", 1, C, {P::Number}},
    {65, "ANSWER_RIGHT", 0, C},
    {66, "ANSWER_WRONG", 0, C},
    {67, "TURNS_ARE", 1, C, {P::Number}},
    {68, "TURNS_ABOVE", 1, C, {P::Number}},
    {69, "TURNS_BELOW", 1, C, {P::Number}},
    {70, "COUNTER_IS", 2, C, {P::Counter, P::Number}},
    {71, "COUNTER_ABOVE", 2, C, {P::Counter, P::Number}},
    {72, "COUNTER_BELOW", 2, C, {P::Counter, P::Number}},
    {73, "VAR_IS", 2, C, {P::Variable, P::Number}},
    {74, "VAR_ABOVE", 2, C, {P::Variable, P::Number}},
    {75, "VAR_BELOW", 2, C, {P::Variable, P::Number}},
    {76, "VAR_BELOW_VAR", 2, C, {P::Variable, P::Variable}},
    {77, "VAR_BELOW_RANDOM", 2, C, {P::Variable, P::Number}},
    {78, "ADDRESSEE_HERE", 0, C},
    {79, "ADDRESSEE_IS", 1, C, {P::Addressee}},
    {80, "NOUN_IS", 1, C, {P::ThingOrNone}},
    {81, "OBJECT_IS", 1, C, {P::ThingOrNone}},
    {82, "HAS_ITEMS", 1, C, {P::Location}},
    {83, "CHANCE", 1, C, {P::Number}},
    {84, "ASK_YES", 0, C},
    {85, "ASK_NO", 0, C},
    {86, "VERB_IS_DIRECTION", 0, C},
    {87, "NOUN_IS_CREATURE", 0, C},
    {88, "OBJECT_IS_CREATURE", 0, C},
    {89, "OBJECT_HERE", 0, C},
    {90, "NOT", 0, TokenKind::Not},
    {91, "OR", 0, TokenKind::Or},
    {92, "GOTO", 1, A, {P::Room}},
    {93, "GOTO_RANDOM", 2, A, {P::Room, P::Room}},
    {94, "VAR_GETS_ROOM", 1, A, {P::Variable}},
    {95, "VAR_GETS_NOUN", 1, A, {P::Variable}},
    {96, "VAR_GETS_OBJECT", 1, A, {P::Variable}},
    {97, "GOTO_VAR", 1, A, {P::Variable}},
    {98, "MOVE_TO_VAR", 2, A, {P::Thing, P::Variable}},
    {99, "CARRY_VAR", 1, A, {P::Variable}},
    {100, "MESSAGE_VAR", 1, A, {P::Variable}},
    {101, "CARRY", 1, A, {P::Thing}},
    {102, "WEAR", 1, A, {P::Thing}},
    {103, "BRING", 1, A, {P::Thing}},
    {104, "FETCH", 1, A, {P::Thing}},
    {105, "CARRY_NOUN", 0, A},
    {106, "WEAR_NOUN", 0, A},
    {107, "DROP_NOUN", 0, A},
    {108, "LEAVE_NOUN", 0, A},
    {109, "DROP_ALL", 0, A},
    {110, "UNWEAR_ALL", 0, A},
    {111, "DIE", 0, A},
    {112, "SUMMON", 1, A, {P::Thing}},
    {113, "MOVE", 2, A, {P::Thing, P::Location}},
    {114, "PLACE_NOUN", 0, A},
    {115, "MOVE_NOUN", 1, A, {P::Location}},
    {116, "STASH_CARRIED", 1, A, {P::Location}},
    {117, "STASH_POINTS", 2, A, {P::Location, P::Number}},
    {118, "MOVE_ALL_FROM", 2, A, {P::Location, P::Location}},
    {119, "DESTROY", 1, A, {P::Thing}},
    {120, "DESTROY_NOUN", 0, A},
    {121, "SWAP", 2, A, {P::Thing, P::Thing}},
    {122, "MOVE_TO_THING", 2, A, {P::Thing, P::Thing}},
    {123, "NOUN_TO_THING", 1, A, {P::Thing}},
    {124, "FOLLOW", 1, A, {P::Creature}},
    {125, "UNFOLLOW", 1, A, {P::Creature}},
    {126, "SEND_FOLLOWERS", 1, A, {P::Room}},
    {127, "REDIRECT", 0, A},
    {128, "RANDOM_MESSAGE", 2, A, {P::Message, P::Message}},
    {129, "LIST_CONTENTS", 1, A, {P::Location}},
    {130, "OPEN", 1, A, {P::Noun}},
    {131, "CLOSE", 1, A, {P::Noun}},
    {132, "LOCK", 1, A, {P::Noun}},
    {133, "UNLOCK", 1, A, {P::Noun}},
    {134, "OPEN_NOUN", 0, A},
    {135, "CLOSE_NOUN", 0, A},
    {136, "LOCK_NOUN", 0, A},
    {137, "UNLOCK_NOUN", 0, A},
    {138, "SHOW_SCORE", 0, A},
    {139, "ADD_POINTS", 1, A, {P::Number}},
    {140, "SUB_POINTS", 1, A, {P::Number}},
    {141, "INVENTORY", 0, A},
    {142, "WAIT_RETURN", 0, A},
    {143, "WAIT_TURN", 0, A},
    {144, "PAUSE", 1, A, {P::Number}},
    {145, "CLEAR_SCREEN", 0, A},
    {146, "DESCRIBE", 1, A, {P::Describable}},
    {147, "REDESCRIBE", 0, A},
    {148, "MESSAGE", 1, A, {P::Message}},
    {149, "BLANK_LINE", 0, A},
    {150, "TONE", 2, A, {P::Number, P::Number}},
    {151, "ASK_NUMBER", 2, A, {P::Number, P::Number}},
    {152, "ASK_QUESTION", 1, A, {P::Question}},
    {153, "LINK_EXIT", 2, A, {P::Exit, P::RoomOrNone}},
    {154, "SET_FLAG", 1, A, {P::Flag}},
    {155, "CLEAR_FLAG", 1, A, {P::Flag}},
    {156, "TOGGLE_FLAG", 1, A, {P::Flag}},
    {157, "START_COUNTER", 1, A, {P::Counter}},
    {158, "STOP_COUNTER", 1, A, {P::Counter}},
    {159, "SET_VAR", 2, A, {P::Variable, P::Number}},
    {160, "ADD_VAR", 2, A, {P::Variable, P::Number}},
    {161, "SUB_VAR", 2, A, {P::Variable, P::Number}},
    {162, "ADD_VAR_VAR", 2, A, {P::Variable, P::Variable}},
    {163, "SUB_VAR_VAR", 2, A, {P::Variable, P::Variable}},
    {164, "RANDOM_VAR", 2, A, {P::Variable, P::Number}},
    {165, "VAR_FROM_NOUN", 1, A, {P::Variable}},
    {166, "VAR_FROM_OBJECT", 1, A, {P::Variable}},
    {167, "WIN_GAME", 0, A},
    {168, "END_GAME", 0, A},
    {169, "NEXT_COMMAND", 0, A},
    {170, "STOP_SCAN", 0, A},
    {171, "DONE", 0, A},
}};

}  // namespace

std::string_view ParamKindName(ParamKind kind) {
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
  return "number";
}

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
