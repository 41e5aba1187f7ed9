// Line normalisation, the addressee, word splitting and sentence analysis with its replies.
#include "parser/analysis.hpp"

#include <gtest/gtest.h>

#include "parser/normalise.hpp"
#include "support/test_game.hpp"
#include "text/text.hpp"

namespace quorl {
namespace {

using testing::TestGame;

// Each test drives one step of the parser on plain text and compares the state it leaves.
// ReplacePhrases tidies a line, TakeNextPart cuts one command off it, TakeAddressee removes the
// one spoken to, SplitWords yields the words, and AnalyseSentence turns a command into verb, noun,
// preposition and object. Results are read from the sentence and turn state of a TestGame, replies
// from its screen, which keeps growing while the same game is used. The first game puts its things
// and its dwarf in the start room; a second one holds pairs with equal names, so that the parser
// has to ask.
const char* kGame = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "BALL"
adjective = "RED"
location = 2
[nouns.201]
name = "BOX"
location = 2
open = true
[nouns.202]
name = "LAMP"
synonyms = ["LAMP", "LANTERN"]
location = 2
[nouns.203]
name = "BED"
adjective = "BIG"
location = 2
[nouns.204]
name = "BOOK"
location = 2
[nouns.205]
name = "KEY"
adjective = "BRASS"
location = 2
[nouns.206]
name = "CHEST"
location = 2
[creatures.300]
name = "DWARF"
location = 2
)";

// The line is edited in place. A comma or semicolon becomes AND, and doubled separators such as
// ",AND" or "AND THEN" shrink to one AND. A lone THEN must survive, because TakeNextPart splits at
// it as well.
TEST(ReplacePhrases, CanonicalSeparatorsAndPairs) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"GET LAMP, BOOK; LOOK", "GET LAMP AND BOOK AND LOOK"},
      {"GET LAMP AND THEN LOOK", "GET LAMP AND LOOK"},
      {"GET LAMP THEN LOOK", "GET LAMP THEN LOOK"},
      {"PUT COIN IN TO SLOT", "PUT COIN INTO SLOT"},
      {"STAND NEXT TO TREE", "STAND NEAR TREE"},
      {"WAIT NEAR BY DOOR", "WAIT BY DOOR"},
      {"GET LAMP,AND BOOK", "GET LAMP AND BOOK"},
      {"GO    NORTH", "GO NORTH"},
  };
  for (const Case& c : cases) {
    std::string line = c.in;
    ReplacePhrases(line);
    EXPECT_EQ(line, c.out) << c.in;
  }
  // Each comma grows to " AND ", so the 76 characters would become 70 + 5 + 1 + 5 + 3 = 84. The
  // result is cut at 80.
  std::string long_line = std::string(70, 'X') + ",A," + "BCD";
  ReplacePhrases(long_line);
  EXPECT_EQ(long_line.size(), 80u);
}

// The separator that comes first in the line wins, whichever word it is: "N AND S THEN E" is cut
// at AND. The rest keeps its leading blank after THEN but not after AND. Only whole words
// separate, so the AND in BRANDY and the THEN in THENCE do not.
TEST(TakeNextPart, SplitsAtTheFirstThenOrAnd) {
  struct Case {
    std::string line, part, rest;
    bool more;
  } cases[] = {
      {"GET LAMP AND GO NORTH", "GET LAMP", "GO NORTH", true},
      {"GET LAMP THEN GO NORTH AND LOOK", "GET LAMP", " GO NORTH AND LOOK", true},
      {"N AND S THEN E", "N", "S THEN E", true},
      {"LOOK", "LOOK", "LOOK", false},
      {"BRANDY THENCE", "BRANDY THENCE", "BRANDY THENCE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TurnState turn;
    turn.InputLine = c.line;
    TakeNextPart(turn);
    EXPECT_EQ(turn.CurrentCommand, c.part);
    // Without a separator the input line still holds the whole command. A loop over the parts
    // therefore has to stop on MorePartsPending, not on an empty rest.
    EXPECT_EQ(turn.InputLine, c.rest);
    EXPECT_EQ(turn.MorePartsPending, c.more);
    EXPECT_EQ(turn.LineWasSplit, c.more);
  }
}

// A creature is reported by its number in the game, ANYONE and EVERYBODY by 106 and 107. A noun
// such as LAMP is no addressee, so that line stays untouched and the number is 0. The blanks
// around the shortened line are part of the expected text.
TEST(TakeAddressee, ACreatureOrAnybodyBeforeTheCommand) {
  struct Case {
    std::string in, line;
    int16_t addressee;
    std::string name;
  } cases[] = {
      {"DWARF AND GET AXE", " GET AXE  ", 300, "Dwarf"},
      {"DWARF GET AXE", " GET AXE ", 300, "Dwarf"},
      {"ANYONE AND HELP", " HELP  ", 106, "Anyone"},
      {"EVERYBODY SING", " SING ", 107, "Everybody"},
      {"LAMP ON", "LAMP ON", 0, ""},
      {"DWARF", " ", 300, "Dwarf"},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.Load(kGame);
    std::string line = c.in;
    TakeAddressee(t.g, line);
    EXPECT_EQ(line, c.line) << c.in;
    EXPECT_EQ(t.g.sentence.Addressee, c.addressee) << c.in;
    EXPECT_EQ(t.g.sentence.AddresseeName, c.name) << c.in;
  }
}

TEST(SplitWords, WordCharactersApostrophesAndTheLimit) {
  TestGame t;
  t.Load(kGame);
  // THE is left out, while an apostrophe inside a word, a hyphen and a colon belong to it. The
  // apostrophe before QUOTE is dropped, and the byte E9 parts two words. That escape ends at W,
  // which is no hexadecimal digit.
  WordList w = SplitWords(t.g, "  DON'T x-ray!THE A:B, 'QUOTE\xE9WORD");
  ASSERT_EQ(w.count, 5);
  EXPECT_EQ(w[1], "DON'T");
  EXPECT_EQ(w[2], "x-ray");
  EXPECT_EQ(w[3], "A:B");
  EXPECT_EQ(w[4], "QUOTE");
  EXPECT_EQ(w[5], "WORD");
  EXPECT_FALSE(t.g.sentence.ParseFailed);
  // Thirteen words against a limit of twelve: the first twelve are still returned, but the
  // sentence is marked as failed and the message is written at once.
  WordList thirteen = SplitWords(t.g, "A1 B C D E F G H I J K L M");
  EXPECT_EQ(thirteen.count, 12);
  EXPECT_TRUE(t.g.sentence.ParseFailed);
  EXPECT_EQ(t.Screen(), "Too many words in sentence\n");
  // A word is cut to 22 characters without an error.
  WordList long_word = SplitWords(t.g, std::string(30, 'W'));
  EXPECT_EQ(long_word[1], std::string(22, 'W'));
}

// A row either has a reply or names the expected words. With a reply the word fields stay empty
// and are not compared.
struct Analysed {
  const char* sentence;
  const char* verb;
  const char* noun;
  const char* prep;
  const char* object;
  const char* noun_adjective;
  const char* reply;  // what the analysis writes after its blank line
};

TEST(AnalyseSentence, SentencesAndReplies) {
  // LOOK UNDER BED gives BED as noun and as object. An unknown noun is refused with GET, but
  // EXAMINE answers that nothing unusual is seen. An empty sentence gets "Eh?", whereas one of
  // blanks is refused for its empty verb. In the row from A to M, thirteen words are reached only
  // by counting A, yet B is the word refused as the verb.
  const Analysed cases[] = {
      {"GET THE RED BALL FROM THE BOX", "GET", "BALL", "FROM", "BOX", "RED", ""},
      {"LOOK UNDER BED", "LOOK", "BED", "UNDER", "BED", "", ""},
      {"LOOK UNDER BIG BED", "LOOK", "BED", "UNDER", "BED", "BIG", ""},
      {"GET LANTERN", "GET", "LAMP", "", "", "", ""},
      {"NORTH QUICKLY", "NORTH", "QUICKLY", "", "", "", ""},
      {"WAIT 5", "WAIT", "5", "", "", "", ""},
      {"EXAMINE WIDGET", "", "", "", "", "", "You see nothing unusual.\n"},
      {"GET WIDGET", "", "", "", "", "", "I don't understand WIDGET as a noun.\n"},
      {"GET LAMP OF DOOM", "", "", "", "", "", "I don't understand OF as a preposition\n"},
      {"PUT LAMP IN WIDGET", "", "", "", "", "",
       "I don't understand WIDGET as the object of a preposition.\n"},
      {"LOOK UNDER WIDGET", "", "", "", "", "",
       "I don't understand WIDGET as the object of a preposition.\n"},
      {"FROBNICATE LAMP", "", "", "", "", "", "I don't understand FROBNICATE as a verb.\n"},
      {"   ", "", "", "", "", "", "I don't understand  as a verb.\n"},
      {"", "", "", "", "", "", "Eh?\n"},
      {"A B C D E F G H I J K L M", "", "", "", "", "",
       "Too many words in sentence\nI don't understand B as a verb.\n"},
      {"LOOK AT LAMP WITH A B C D E F G H I J", "", "", "", "", "",
       "Too many words in sentence\nI don't understand B as the object of a preposition.\n"},
      {"DWARF", "", "", "", "", "", "I don't understand DWARF as a verb.\n"},
      {"GET DWARF", "GET", "DWARF", "", "", "", ""},
  };
  for (const Analysed& c : cases) {
    SCOPED_TRACE(c.sentence);
    TestGame t;
    t.Load(kGame);
    t.g.state.PlayStarted = true;
    t.g.turn.InputLine = c.sentence;
    AnalyseSentence(t.g, c.sentence);
    const SentenceState& s = t.g.sentence;
    std::string reply = c.reply;
    EXPECT_EQ(t.Screen(), "\n" + reply) << c.sentence;
    // Any reply counts as a failure here, even the mild "You see nothing unusual."
    EXPECT_EQ(s.ParseFailed, !reply.empty()) << c.sentence;
    if (!reply.empty()) continue;
    EXPECT_EQ(s.SentenceVerb, c.verb) << c.sentence;
    EXPECT_EQ(s.SentenceNoun, c.noun) << c.sentence;
    EXPECT_EQ(s.SentencePrep, c.prep) << c.sentence;
    EXPECT_EQ(s.SentenceObject, c.object) << c.sentence;
    EXPECT_EQ(s.NounAdjective, c.noun_adjective) << c.sentence;
  }
}

TEST(AnalyseSentence, NumbersOfTheThingsNamed) {
  TestGame t;
  t.Load(kGame);
  t.g.state.PlayStarted = true;
  AnalyseSentence(t.g, "PUT RED BALL IN BOX");
  EXPECT_EQ(t.g.sentence.NounNumber, 200);
  EXPECT_EQ(t.g.sentence.ObjectNumber, 201);
  // A number is accepted as a noun but names no thing, so the 200 of the sentence before must give
  // way to 0.
  AnalyseSentence(t.g, "WAIT 5");
  EXPECT_EQ(t.g.sentence.NounNumber, 0);
}

// Runs the parts of a line as the turn loop splits them, keeping the previous verb.
std::vector<std::string> Parts(TestGame& t, const std::string& line) {
  std::vector<std::string> parts;
  TurnState& turn = t.g.turn;
  turn.InputLine = line;
  // The game is shared by several calls, so the flags of the line before are cleared.
  turn.LineWasSplit = turn.MorePartsPending = false;
  // Overwrites the verb of an earlier call, which the first part of this line could otherwise
  // borrow.
  turn.PreviousVerb = " ";
  for (;;) {
    TakeNextPart(turn);
    AnalyseSentence(t.g, turn.CurrentCommand);
    // Stored only after the analysis, which needs the verb of the part before while it reads this
    // one.
    turn.PreviousVerb = t.g.sentence.SentenceVerb;
    const SentenceState& s = t.g.sentence;
    // The three blanks are written even when words are missing, so GET LAMP without preposition
    // and object becomes "GET LAMP" and two blanks.
    parts.push_back(s.ParseFailed ? "failed"
                                  : s.SentenceVerb + " " + s.SentenceNoun + " " + s.SentencePrep +
                                        " " + s.SentenceObject);
    // A failed part ends the line, so "failed" can only be the last entry and later parts are not
    // analysed.
    if (s.ParseFailed || !turn.MorePartsPending) return parts;
  }
}

TEST(AnalyseSentence, APartWithoutAVerbUsesThePreviousOne) {
  TestGame t;
  t.Load(kGame);
  t.g.state.PlayStarted = true;
  EXPECT_EQ(Parts(t, "GET LAMP AND BOOK"), (std::vector<std::string>{"GET LAMP  ", "GET BOOK  "}));
  // UNLOCK BOX has no preposition of its own and takes WITH KEY from the part that follows. The
  // second part in turn takes the verb UNLOCK.
  EXPECT_EQ(Parts(t, "UNLOCK BOX AND CHEST WITH KEY"),
            (std::vector<std::string>{"UNLOCK BOX WITH KEY", "UNLOCK CHEST WITH KEY"}));
  EXPECT_EQ(Parts(t, "PUT LAMP AND BOOK IN BOX"),
            (std::vector<std::string>{"PUT LAMP IN BOX", "PUT BOOK IN BOX"}));
  // The screen still holds the output of the earlier lines, so the comparison starts from its
  // present length.
  std::size_t before = t.Screen().size();
  EXPECT_EQ(Parts(t, "PUT LAMP AND "), (std::vector<std::string>{"failed"}));
  EXPECT_EQ(t.Screen().substr(before),
            "\nYou need a preposition and object whenever you try to \"PUT LAMP\"!\n");
  before = t.Screen().size();
  // A part without a verb lends the previous verb its noun, and the rest of the line lacks a place.
  EXPECT_EQ(Parts(t, "PUT LAMP IN BOX AND BOOK"),
            (std::vector<std::string>{"PUT LAMP IN BOX", "failed"}));
  // Every part analysed writes a blank line first, hence two line ends before a reply to the
  // second part.
  EXPECT_EQ(t.Screen().substr(before),
            "\n\nYou need a preposition and object whenever you try to \"PUT BOOK\"!\n");
  before = t.Screen().size();
  EXPECT_EQ(Parts(t, "GET LAMP AND FLY"), (std::vector<std::string>{"GET LAMP  ", "failed"}));
  EXPECT_EQ(t.Screen().substr(before), "\n\nI don't understand FLY as either a verb or a noun.\n");
}

// A part that borrows the verb is read as the same words after a verb would be: its object
// may have an adjective, and a word that is no preposition is refused.
TEST(AnalyseSentence, APartThatBorrowsTheVerbIsReadInFull) {
  TestGame t;
  t.Load(kGame);
  t.g.state.PlayStarted = true;
  // Unlike UNLOCK and PUT above, OPEN BOX is complete by itself and does not take WITH KEY from
  // the next part.
  EXPECT_EQ(Parts(t, "OPEN BOX AND CHEST WITH BRASS KEY"),
            (std::vector<std::string>{"OPEN BOX  ", "OPEN CHEST WITH KEY"}));
  // The sentence state is that of the last part analysed, here OPEN CHEST WITH BRASS KEY.
  EXPECT_EQ(t.g.sentence.ObjectAdjective, "BRASS");
  EXPECT_EQ(t.g.sentence.ObjectNumber, 205);
  std::size_t before = t.Screen().size();
  EXPECT_EQ(Parts(t, "GET KEY AND BALL OF DOOM"),
            (std::vector<std::string>{"GET KEY  ", "failed"}));
  EXPECT_EQ(t.Screen().substr(before), "\n\nI don't understand OF as a preposition\n");
  // The noun keeps the adjective it had before the verb was lent.
  EXPECT_EQ(Parts(t, "GET LAMP AND RED BALL"),
            (std::vector<std::string>{"GET LAMP  ", "GET BALL  "}));
  EXPECT_EQ(t.g.sentence.NounAdjective, "RED");
}

// The sentences share one game, and their order matters. IT takes over noun, number and adjective
// from the sentence before. LOOK has no noun, so after it IT refers to nothing and BALL is not
// remembered.
TEST(AnalyseSentence, PronounsReferToTheLastNoun) {
  TestGame t;
  t.Load(kGame);
  t.g.state.PlayStarted = true;
  AnalyseSentence(t.g, "EXAMINE RED BALL");
  AnalyseSentence(t.g, "GET IT");
  EXPECT_EQ(t.g.sentence.SentenceNoun, "BALL");
  EXPECT_EQ(t.g.sentence.NounNumber, 200);
  EXPECT_EQ(t.g.sentence.NounAdjective, "RED");
  AnalyseSentence(t.g, "LOOK");
  AnalyseSentence(t.g, "GET IT");
  EXPECT_EQ(t.g.sentence.SentenceNoun, "");
  EXPECT_EQ(t.g.sentence.NounNumber, 0);
}

// Both LAMPs and both BOXes are in the start room, so the name alone fits two things. One BOX has
// a single blank as its adjective.
const char* kTwoLamps = R"(
[game]
start_room = 2
[rooms.2]
name = "Hall"
[nouns.200]
name = "LAMP"
adjective = "BRASS"
location = 2
[nouns.201]
name = "LAMP"
adjective = "RUSTY"
location = 2
[nouns.202]
name = "BOX"
adjective = " "
location = 2
[nouns.203]
name = "BOX"
adjective = "TIN"
location = 2
)";

TEST(Disambiguate, AsksAndTakesTheAdjectiveInTheAnswer) {
  struct Case {
    const char* answer;
    int16_t chosen;  // 0: the sentence is rejected
  } cases[] = {{"THE RUSTY ONE", 201}, {"brass", 200}, {"RUSTY BRASS", 201}, {"THE OTHER ONE", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TestGame t(std::string(c.answer) + "\n");
    t.Load(kTwoLamps);
    t.g.state.PlayStarted = true;
    AnalyseSentence(t.g, "GET LAMP");
    std::string screen = t.Screen();
    // Searching backwards from position 0 can only match at the start, so this checks how the
    // screen begins and leaves open what follows.
    EXPECT_EQ(screen.rfind("\nWhich \"LAMP\", the BRASS LAMP or the RUSTY LAMP?\n" +
                               UpperCased(c.answer) + "\n\n",
                           0),
              0u)
        << screen;
    if (c.chosen) {
      EXPECT_FALSE(t.g.sentence.ParseFailed) << c.answer;
      EXPECT_EQ(t.g.sentence.NounNumber, c.chosen) << c.answer;
    } else {
      EXPECT_TRUE(t.g.sentence.ParseFailed);
      EXPECT_NE(screen.find("Please repeat your command again and this time try to\n"
                            "be more specific about which \"LAMP\" you mean.\n"),
                std::string::npos)
          << screen;
    }
  }
}

TEST(Disambiguate, TheObjectCanBeInDoubt) {
  // The adjective of a blank is chosen by any answer that holds a blank.
  struct Case {
    const char* answer;
    int16_t chosen;
  } cases[] = {{"TIN", 203}, {"THE TIN", 203}, {"A  BOX", 202}};
  // THE TIN holds a blank as well as TIN, yet 203 is expected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TestGame t(std::string(c.answer) + "\n");
    t.Load(kTwoLamps);
    t.g.state.PlayStarted = true;
    AnalyseSentence(t.g, "PUT RUSTY LAMP IN BOX");
    // The blank adjective stands between two separating blanks, which makes three in a row.
    EXPECT_NE(t.Screen().find("Which \"BOX\", the   BOX or the TIN BOX?\n"), std::string::npos)
        << t.Screen();
    EXPECT_EQ(t.g.sentence.ObjectNumber, c.chosen) << c.answer;
    // RUSTY already settles the lamp, so the question about the box must leave the noun alone.
    EXPECT_EQ(t.g.sentence.NounNumber, 201);
  }
}

TEST(Disambiguate, FiveCandidatesAreStillAsked) {
  std::string source = "[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n";
  // Makes coins 200 to 204 with the adjectives A200 to A204, five in all, the largest number still
  // listed in a question.
  for (int n = 200; n < 205; ++n)
    source += "[nouns." + std::to_string(n) + "]\nname = \"COIN\"\nadjective = \"A" +
              std::to_string(n) + "\"\nlocation = 2\n";
  TestGame t("A203\n");
  t.Load(source);
  t.g.state.PlayStarted = true;
  AnalyseSentence(t.g, "GET COIN");
  EXPECT_EQ(t.Screen().rfind("\nWhich \"COIN\", the A200 COIN or the A201 COIN or the A202 COIN or "
                             "the A203 COIN or the A204 COIN?\n",
                             0),
            0u)
      << t.Screen();
  EXPECT_FALSE(t.g.sentence.ParseFailed);
  EXPECT_EQ(t.g.sentence.NounNumber, 203);
}

TEST(Disambiguate, MoreThanFiveCandidatesAreNotAsked) {
  std::string source = "[game]\nstart_room = 2\n[rooms.2]\nname = \"Hall\"\n";
  // One coin more than above, 200 to 205.
  for (int n = 200; n < 206; ++n)
    source += "[nouns." + std::to_string(n) + "]\nname = \"COIN\"\nadjective = \"A" +
              std::to_string(n) + "\"\nlocation = 2\n";
  TestGame t;
  t.Load(source);
  t.g.state.PlayStarted = true;
  AnalyseSentence(t.g, "GET COIN");
  // The whole screen is compared, which shows that no question came before the refusal. No answer
  // is supplied either.
  EXPECT_EQ(t.Screen(),
            "\nPlease repeat your command again and this time try to\n"
            "be more specific about which \"COIN\" you mean.\n");
  EXPECT_TRUE(t.g.sentence.ParseFailed);
}

}  // namespace
}  // namespace quorl
