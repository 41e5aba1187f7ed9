// The token table agrees with the parameter counts of the command format.
#include "format/cmd_tokens.hpp"

#include <gtest/gtest.h>

#include <set>

namespace quorl {
namespace {

// Checks the table of command tokens against counts written out by hand, and then against itself.
// The first test puts the codes with no parameter and with two into sets and expects one for the
// rest. The second walks the table in order to pin codes, names and kinds. The last tries a code
// with a high byte and codes past the end of the table.
TEST(TokenTable, ParameterCountsFollowTheFormat) {
  std::set<int> none = {3, 4, 5, 6, 7, 9, 55, 56, 65, 66, 78, 114, 120, 127, 145, 147, 149};
  for (int c = 32; c <= 37; ++c) none.insert(c);
  for (int c = 39; c <= 48; ++c) none.insert(c);
  for (int c = 84; c <= 91; ++c) none.insert(c);
  for (int c = 105; c <= 111; ++c) none.insert(c);
  for (int c = 134; c <= 138; ++c) none.insert(c);
  for (int c = 141; c <= 143; ++c) none.insert(c);
  for (int c = 167; c <= 171; ++c) none.insert(c);
  std::set<int> two = {19, 20, 93, 98, 113, 117, 118, 121, 122, 128, 150, 151, 153};
  for (int c = 70; c <= 77; ++c) two.insert(c);
  for (int c = 159; c <= 164; ++c) two.insert(c);
  ASSERT_EQ(TokenTable().size(), 172u);
  for (const TokenInfo& t : TokenTable()) {
    // A code in neither set takes one parameter: of the 172 codes 61 take none, 27 take two and
    // the other 84 take one.
    int expected = none.contains(t.code) ? 0 : two.contains(t.code) ? 2 : 1;
    EXPECT_EQ(t.params, expected) << t.code << " " << t.mnemonic;
  }
}

TEST(TokenTable, CodesKindsAndNamesAreUnique) {
  std::set<std::string_view> names;
  int code = 0;
  for (const TokenInfo& t : TokenTable()) {
    // The code must equal the position, so the codes run from 0 to 171 without a gap or a repeat.
    EXPECT_EQ(t.code, code++);
    EXPECT_TRUE(names.insert(t.mnemonic).second) << t.mnemonic;
    TokenKind kind = t.code < 90    ? TokenKind::Condition
                     : t.code == 90 ? TokenKind::Not
                     : t.code == 91 ? TokenKind::Or
                                    : TokenKind::Action;
    EXPECT_EQ(t.kind, kind) << t.code;
    // Compares addresses: the lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(TokenByMnemonic(t.mnemonic), &t);
  }
}

TEST(TokenTable, TheLowByteChoosesTheCode) {
  EXPECT_EQ(TokenParamCount(static_cast<int16_t>(0x0113)), 2);  // 19 with a high byte
  EXPECT_EQ(TokenParamCount(200), 0);                           // illegal: no parameters
  EXPECT_EQ(TokenByCode(172), nullptr);
}

}  // namespace
}  // namespace quorl
