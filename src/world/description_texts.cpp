// Showing text blocks.
#include "world/description_texts.hpp"

#include <array>
#include <optional>

#include "format/game_files.hpp"
#include "format/scramble.hpp"
#include "text/text.hpp"
#include "world/descriptions.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Finds where the text of a kind and number lies. The intro has a single text, so n is ignored for
// it; an unknown kind, or a number outside the kind's range, gives an empty reference.
DescrRef LookUpRef(const Game& g, std::string_view kind, int n) {
  for (const TextKindInfo& info : kTextKinds) {
    if (info.word != kind) continue;
    if (info.table == TextKind::Intro) return g.world.refs.At(TextKind::Intro, 0);
    if (n < info.low || n > info.high) return {};
    return g.world.refs.At(info.table, n);
  }
  return {};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// #VAR and #CTR markers with one or two digits and a closing "#". A marker that is not so
// written, or whose index is past the table, stays as it is and the scan goes on after it.
void SubstituteNumbers(std::string& line, std::string_view marker,
                       const std::array<int16_t, kCounterCount>& values) {
  std::size_t from = 0;
  for (;;) {
    std::size_t p = line.find(marker, from);
    if (p == std::string::npos) return;
    std::string closed = std::string(marker) + "#";
    std::size_t d = p + marker.size();
    std::size_t digits = 0;
    if (d + 1 < line.size() && IsDigit(line[d]) && line[d + 1] == '#')
      digits = 1;
    else if (d + 2 < line.size() && IsDigit(line[d]) && IsDigit(line[d + 1]) && line[d + 2] == '#')
      digits = 2;
    // With variable 7 at 42, "#VAR7#" has its digit erased to become "#VAR#", which is then
    // replaced by "42". No digits, as in "#VAR123#", gives -1 and leaves the marker alone.
    int index = digits == 0 ? -1 : std::stoi(line.substr(d, digits));
    if (index < 0 || index >= kCounterCount) {
      from = d;
      continue;
    }
    line.erase(d, digits);
    ReplaceAll(closed, std::to_string(values[static_cast<std::size_t>(index)]), line, true);
    from = p;
  }
}

// Each pass takes the first pair of "$" and replaces that marker throughout the line. A pair that
// names no marker, or a "$" without a partner, stays and is met again by the next pass, so the
// limit of ten is what ends the loop.
void SubstituteWords(Game& g, std::string& line) {
  const SentenceState& s = g.sentence;
  // The noun's adjective, looked up at the first marker that needs it: most lines have none.
  // (A lookup only rewrites the disambiguation state, which the next lookup sets afresh.)
  std::optional<std::string> adjective;
  for (int pass = 0; pass < 10; ++pass) {
    std::size_t opening = line.find('$');
    if (opening == std::string::npos) return;
    std::size_t closing = line.find('$', opening + 1);
    if (closing == std::string::npos) continue;
    std::string marker = Cut(line.substr(opening, closing - opening + 1), kWordWidth);
    std::string upper = UpperCased(marker);
    if (upper == "$ADJECTIVE$") {
      if (!adjective) adjective = AdjectiveOf(g, FindThing(g, s.SentenceNoun));
      ReplaceAll(marker, *adjective, line, true);
    } else if (upper == "$PREPOSITION$")
      ReplaceAll(marker, s.SentencePrep, line, true);
    else if (upper == "$NOUN$")
      ReplaceAll(marker, s.SentenceNoun, line, true);
    else if (upper == "$VERB$")
      ReplaceAll(marker, s.TypedVerb, line, true);
    else if (upper == "$OBJECT$")
      ReplaceAll(marker, s.SentenceObject, line, true);
    else if (upper == "$NAME$")
      ReplaceAll(marker, s.AddresseeName, line, false);
  }
}

}  // namespace

// A single space stands for no adjective, in a record as for a number that is neither noun nor
// creature; both give an empty string.
std::string AdjectiveOf(const Game& g, int n) {
  std::string adjective = " ";
  if (g.world.IsNoun(n))
    adjective = g.world.NounRec(n).adjective;
  else if (g.world.IsCreature(n))
    adjective = g.world.CreatureRec(n).adjective;
  LowerCase(adjective);
  return adjective == " " ? "" : adjective;
}

// Numbers go first, so a "#VAR" marker that arrives inside a substituted word is shown as it
// stands.
void SubstituteMarkers(Game& g, std::string& line) {
  SubstituteNumbers(line, "#VAR", g.state.Variables);
  SubstituteNumbers(line, "#CTR", g.state.Counters);
  SubstituteWords(g, line);
}

// Shows the text block of a kind and number, or the short description of the noun or creature n
// when there is no block. A reference with no lines, or a game without a description file, writes
// nothing in its place. An open noun's contents follow in every case.
void ShowText(Game& g, std::string_view kind, int n) {
  const World& w = g.world;
  DescrRef ref = LookUpRef(g, kind, n);
  if (ref.first <= 0) {
    if (w.IsNoun(n))
      g.out.WriteLine(w.NounRec(n).short_descr);
    else if (w.IsCreature(n))
      g.out.WriteLine(w.CreatureRec(n).short_descr);
    else
      g.out.WriteLine("Sorry, I can't describe that.");
  } else if (ref.count > 0 && g.DescriptionFile) {
    DescriptionBlock block(*g.DescriptionFile, ref);
    while (!block.AtEnd()) {
      // The page check comes before the line and the count after it, so a pause falls between
      // lines and the count covers just those written.
      PageBeforeLine(g);
      std::string line = block.Next();
      SubstituteMarkers(g, line);
      g.out.WriteLine(line);
      ++g.PageLineCount;
    }
  }
  if (w.IsNoun(n) && w.NounRec(n).open) ListContents(g, n, 2);
}

}  // namespace quorl
