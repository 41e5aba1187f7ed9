// The custom-command tokens: one table of code, mnemonic, parameter count and kind, read by
// the interpreter, its trace, the game builder and the dumper.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorl {

enum class TokenKind { Condition, Not, Or, Action };

struct TokenInfo {
  int code;
  std::string_view mnemonic;
  int params;
  TokenKind kind;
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
