// Line normalisation.
#include "parser/normalise.hpp"

#include <algorithm>

#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

// Prepares a typed line for analysis: punctuation and stock phrases become plain words, a leading
// name becomes the addressee, and the line is cut into parts at THEN and AND. The table's order
// matters: "LAMP, AND BOX" gains a second AND and a double blank, which the later entries reduce
// to "LAMP AND BOX".
void ReplacePhrases(std::string& line) {
  static constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
      {",", " AND "},         {";", " AND "},          {"  ", " "},
      {" AND AND ", " AND "}, {" AND THEN ", " AND "}, {" IN TO ", " INTO "},
      {" NEAR BY ", " BY "},  {" NEXT TO ", " NEAR "}};
  for (const auto& [search, replacement] : kPhrases) ReplaceAll(search, replacement, line, false);
}

void TakeAddressee(Game& g, std::string& line) {
  SentenceState& s = g.sentence;
  std::string w = FirstWord(line);
  int16_t a = FindCreature(g, w);
  if (w == "ANYBODY" || w == "ANYONE") a = kAnybody;
  if (w == "EVERYBODY" || w == "EVERYONE") a = kEverybody;
  if (a == 0) {
    s.AddresseeName.clear();
    s.Addressee = 0;
    return;
  }
  s.Addressee = a;
  s.AddresseeName = LowerCased(w);
  if (!s.AddresseeName.empty()) s.AddresseeName[0] = ToUpper(s.AddresseeName[0]);
  line = RestAfterFirstWord(line);
  // ReplacePhrases turns the comma after a name into AND.
  if (FirstWord(line) == "AND") line = RestAfterFirstWord(line);
}

void TakeNextPart(TurnState& t) {
  // npos is the largest value, so min picks whichever separator exists.
  std::size_t p = std::min(t.InputLine.find(" THEN "), t.InputLine.find(" AND "));
  if (p == std::string::npos) {
    t.CurrentCommand = t.InputLine;
    t.MorePartsPending = false;
    return;
  }
  t.MorePartsPending = t.LineWasSplit = true;
  t.CurrentCommand = t.InputLine.substr(0, p);
  // Five is the length of " AND "; after " THEN " a leading blank remains, which SplitWords skips.
  t.InputLine = t.InputLine.substr(p + 5);
}

}  // namespace quorl
