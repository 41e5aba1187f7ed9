// The custom-command tokens: one table of code, mnemonic, parameter count and kind, read by
// the interpreter, its trace, the game builder and the dumper.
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
};

inline constexpr int kTokenCodeCount = 172;  // codes 0 to 171; 172 to 255 are illegal
inline constexpr int kTokenNot = 90;
inline constexpr int kTokenOr = 91;

std::span<const TokenInfo> TokenTable();
// The entry of a code (the low byte of a token word), or nothing for an illegal code.
const TokenInfo* TokenByCode(int code);
const TokenInfo* TokenByMnemonic(std::string_view mnemonic);
// How many parameter words follow a token word (an illegal code is taken to have none).
int TokenParamCount(int16_t token_word);

}  // namespace quorl
