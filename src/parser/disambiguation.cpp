// Disambiguation.
#include "parser/disambiguation.hpp"

#include "parser/line_editor.hpp"
#include "text/text.hpp"

namespace quorl {

// Settles an ambiguous name by listing up to five candidates, numbered from 1, and searching the
// typed answer for their adjectives. A match puts that candidate's number into the noun or object
// number chosen by which; with more than five candidates, or no match, the player is asked to
// repeat the command and ParseFailed is set.
void Disambiguate(Game& g, Doubt which) {
  Disambiguation& d = g.lookup;
  SentenceState& s = g.sentence;
  d.NameAmbiguous = false;
  const std::string& w = which == Doubt::Noun ? s.SentenceNoun : s.SentenceObject;
  int16_t& number = which == Doubt::Noun ? s.NounNumber : s.ObjectNumber;
  bool chosen = false;
  if (d.CandidateCount <= 5) {
    std::string question =
        "Which \"" + w + "\", the " + d.Candidates[1].adjective + " " + d.Candidates[1].name;
    for (int i = 2; i <= d.CandidateCount; ++i)
      question += " or the " + d.Candidates[static_cast<std::size_t>(i)].adjective + " " +
                  d.Candidates[static_cast<std::size_t>(i)].name;
    g.out.WriteLine(question, "?");
    std::string answer = ReadInputLine(g);
    g.out.BlankLine();
    for (int i = 1; i <= d.CandidateCount; ++i) {
      const Candidate& c = d.Candidates[static_cast<std::size_t>(i)];
      // A candidate without an adjective cannot be picked; if several adjectives match, the last
      // one holds.
      if (!c.adjective.empty() && Contains(answer, c.adjective)) {
        chosen = true;
        number = c.number;
      }
    }
  }
  if (!chosen) {
    g.out.WriteLine("Please repeat your command again and this time try to");
    g.out.WriteLine("be more specific about which \"", w, "\" you mean.");
    s.ParseFailed = true;
  }
}

}  // namespace quorl
