// The shared text operations, ReplaceAll's case forms among them, and the PC character set.
#include "text/text.hpp"

#include <gtest/gtest.h>

#include "text/cp437.hpp"

namespace quorl {
namespace {

// Only blanks are trimmed, so tabs at the ends stay. Bytes above 0x7F pass through unchanged: in
// "\x82t\xE9" just the t is raised.
TEST(TrimmedUpper, RemovesBlanksOnlyAndUpperCasesLetters) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"  castle  ", "CASTLE"}, {"Mixed Case 9", "MIXED CASE 9"}, {"   ", ""},
      {"\ttab\t", "\tTAB\t"},   {"\x82t\xE9", "\x82T\xE9"},       {"", ""},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    s = TrimmedUpper(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(TrimmedUpper, CutsToEightyCharacters) {
  std::string s(100, 'a');
  s = TrimmedUpper(s);
  EXPECT_EQ(s, std::string(80, 'A'));
}

// The rest starts right where the word stopped and gains a blank at its end, so even an empty text
// leaves " ". Characters skipped before the word are lost from both parts. Of the 26 letters the
// word takes 22, A to V, and WXYZ opens the rest. Digits, hyphens and underscores count as part of
// a word.
TEST(FirstWord, SkipsNonWordCharactersAndCutsAtTwentyTwo) {
  struct Case {
    std::string in, word, rest;
  } cases[] = {
      {"COLORS WHITE BLUE", "COLORS", " WHITE BLUE "},
      {"  ,,get-lamp_2 now", "get-lamp_2", " now "},
      {"!!!", "", " "},
      {"", "", " "},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ rest", "ABCDEFGHIJKLMNOPQRSTUV", "WXYZ rest "},
      {"word", "word", " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWord(c.in), c.word) << c.in;
    EXPECT_EQ(RestAfterFirstWord(c.in), c.rest) << c.in;
  }
}

// The uncut rest would be 92 characters: the blank after A, 90 letters and the added blank.
TEST(RestAfterFirstWord, CutsToEightyCharacters) {
  std::string text = "A " + std::string(90, 'x');
  EXPECT_EQ(RestAfterFirstWord(text).size(), 80u);
}

// A minus sign is passed over like any other non-digit, so "-7" gives 7. A value above 32767 gives
// 0, the same answer as a text without digits, so callers cannot tell these apart from a real 0.
TEST(NumberFromText, ReadsTheFirstRunOfDigits) {
  struct Case {
    std::string in;
    int16_t value;
  } cases[] = {
      {"room 12 then 5", 12}, {"no digits", 0}, {"-7", 7}, {"007", 7},
      {"32767", 32767},       {"40000", 0},     {"", 0},   {"12345678901234", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFromText(c.in), c.value) << c.in;
}

// A list must begin and end with a blank, or its first and last words are not found: "LAMP" is not
// in the list "LAMP".
TEST(InWordList, NeedsABlankOnBothSides) {
  EXPECT_TRUE(InWordList("LAMP", " LAMP LANTERN "));
  EXPECT_TRUE(InWordList("LANTERN", " LAMP LANTERN "));
  EXPECT_FALSE(InWordList("LAMPS", " LAMP LANTERN "));
  EXPECT_FALSE(InWordList("LAMP", "LAMP"));
  EXPECT_FALSE(InWordList("AMP", " LAMP "));
}

TEST(LowerCase, ChangesOnlyLetters) {
  EXPECT_EQ(LowerCased("GET LAMP-2 \x8E"), "get lamp-2 \x8E");
}

TEST(Cp437, ShowsControlBytesAndBoxCharactersAsGlyphs) {
  EXPECT_EQ(Cp437ToUtf8("\xDB"), "█");
  EXPECT_EQ(Cp437ToUtf8("\x01\x03\x7F"), "☺♥⌂");
  EXPECT_EQ(Cp437ToUtf8("\xDA\xC4\xBF\xB3\xC0\xD9\xC5"), "┌─┐│└┘┼");
  EXPECT_EQ(Cp437ToUtf8("plain"), "plain");
}

// Coming back unchanged also proves that no two of these bytes share a glyph. The loop starts at
// 1, so the zero byte is not covered.
TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    Utf8Result r = Utf8ToCp437(Cp437ToUtf8(byte));
    ASSERT_TRUE(r.ok) << b;
    EXPECT_EQ(r.bytes, byte) << b;
  }
}

TEST(Cp437, RefusesCharactersThePcSetLacks) {
  Utf8Result r = Utf8ToCp437("ok \u20AC");
  EXPECT_FALSE(r.ok);
  // The offset counts bytes up to the start of the refused character; "ok " takes three.
  EXPECT_EQ(r.bad_offset, 3u);
  EXPECT_FALSE(Utf8ToCp437("\xFF").ok);  // not UTF-8 at all
}

// A pattern in capitals matches all three spellings of the marker, and the spelling found decides
// the case of the replacement. A pattern in small letters matches only itself, which is why $NOUN$
// stays in the second line.
TEST(ReplaceAll, TheMarkerFormSetsTheCase) {
  std::string line = "$NOUN$ / $noun$ / $Noun$";
  ReplaceAll("$NOUN$", "lantern", line, true);
  EXPECT_EQ(line, "LANTERN / lantern / Lantern");
  std::string lower = "a $noun$ and a $NOUN$";
  ReplaceAll("$noun$", "LAMP", lower, true);
  EXPECT_EQ(lower, "a lamp and a $NOUN$");
  std::string plain = "#VAR# and #VAR#";
  ReplaceAll("#VAR#", "-7", plain, true);
  EXPECT_EQ(plain, "-7 and -7");
}

// 75 characters and a replacement of 10 would make 85, so only its first five letters fit.
TEST(ReplaceAll, KeepsTheLineToEightyCharacters) {
  std::string line = std::string(75, 'x') + "$NOUN$";
  ReplaceAll("$NOUN$", "ABCDEFGHIJ", line, true);
  EXPECT_EQ(line, std::string(75, 'x') + "ABCDE");
  std::string self = "$VERB$ it";
  ReplaceAll("$VERB$", "$VERB$", self, true);  // a replacement holding its pattern ends
  EXPECT_EQ(self, "$VERB$ it");
}

TEST(ReadDecimal, EachReaderIsAFormOfOneRule) {
  const NumberForm strict{};  // saved games, the scan's words, the game source's keys and tokens
  const NumberForm signed_word{.plus_sign = true};  // a number typed as a noun word
  // The skipped characters are passed over before the sign or digits, and rest_ignored lets other
  // text follow the number. A tab is skipped in this form but not in debug_answer, where "\t7"
  // gives no number.
  const NumberForm header_line{.skipped = " \t", .plus_sign = true, .rest_ignored = true};
  const NumberForm debug_answer{.skipped = " ", .plus_sign = true, .rest_ignored = true};
  struct Case {
    std::string text;
    NumberForm form;
    std::optional<int32_t> decimal;
    std::optional<int16_t> int16;
  } cases[] = {
      {"42", strict, 42, 42},
      {"-12", strict, -12, -12},
      {"+12", strict, std::nullopt, std::nullopt},
      {"+12", signed_word, 12, 12},
      {" 12", strict, std::nullopt, std::nullopt},
      {"12 ", strict, std::nullopt, std::nullopt},
      {"", strict, std::nullopt, std::nullopt},
      {"-", signed_word, std::nullopt, std::nullopt},
      {"32767", strict, 32767, 32767},
      {"32768", strict, 32768, std::nullopt},
      {"-32768", signed_word, -32768, -32768},
      {"-32769", signed_word, -32769, std::nullopt},
      {"99999999999", strict, 9999999, std::nullopt},  // stops growing, never overflows
      {"007", strict, 7, 7},
      {" \t-7 rooms", header_line, -7, -7},
      {"\t7", debug_answer, std::nullopt, std::nullopt},
      {"  +7x", debug_answer, 7, 7},
      {"x7", header_line, std::nullopt, std::nullopt},
  };
  // Both readers get the same text and form, so they may differ only by range: 32768 is a decimal
  // but no int16. The eleven nines stop at 9999999, which is still too large for an int16, so that
  // reader refuses them instead of returning a wrapped value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDecimal(c.text, c.form), c.decimal);
    EXPECT_EQ(ReadInt16(c.text, c.form), c.int16);
  }
}

}  // namespace
}  // namespace quorl
