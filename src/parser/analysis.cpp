// Sentence analysis.
#include "parser/analysis.hpp"

#include <optional>

#include "format/verb_names.hpp"
#include "parser/disambiguation.hpp"
#include "text/text.hpp"
#include "world/location.hpp"

namespace quorl {

namespace {

// Turns one sentence into the verb, noun, preposition and object of g.sentence, or writes a reply
// and sets ParseFailed. AnalyseSentence clears that state, splits the text into words, reads them
// with or without a leading verb, fills in what a split line leaves out, then resolves pronouns
// and looks the things up. The reading steps rearrange one shared WordList until its slots 1 to 4
// hold the four parts in that order. They report failure through ParseFailed, which is tested
// before the pronouns are touched.
bool IsSeparator(char c) {
  auto u = static_cast<uint8_t>(c);
  return u < '0' || u > 'z';
}

bool IsPronoun(std::string_view w) {
  return w == "HER" || w == "HIM" || w == "THEM" || w == "IT";
}

// LineWasSplit keeps this true for the last part of a split line, where TakeNextPart has already
// cleared MorePartsPending.
bool LineSplit(const Game& g) {
  return g.turn.MorePartsPending || g.turn.LineWasSplit;
}

void Reply(Game& g, std::string_view a, std::string_view word, std::string_view b) {
  g.out.WriteLine(a, word, b);
  g.sentence.ParseFailed = true;
}

}  // namespace

WordList SplitWords(Game& g, std::string_view text) {
  WordList list;
  std::size_t p = 0;
  auto skip = [&] {
    while (p < text.size() && IsSeparator(text[p])) ++p;
  };
  skip();
  while (list.count < 12 && p < text.size()) {
    std::string& word = list[++list.count];
    // An apostrophe or hyphen stays inside a word but cannot begin one, since skip drops it:
    // "-LAMP" gives LAMP. Characters past kWordWidth are passed over rather than starting another
    // word.
    while (p < text.size() && (!IsSeparator(text[p]) || text[p] == '\'' || text[p] == '-')) {
      if (word.size() < kWordWidth) word += text[p];
      ++p;
    }
    skip();
  }
  if (p < text.size()) {
    g.out.WriteLine("Too many words in sentence");
    g.sentence.ParseFailed = true;
  }
  // The limit of twelve was applied before this, so noise words count towards it. After a deletion
  // k stays put, because the next word has moved into its place.
  for (int k = 1; k <= list.count;) {
    if (IsNoiseWord(list[k]))
      list.Delete(k);
    else
      ++k;
  }
  return list;
}

// The bound on k keeps list[k + 1] within twelve words. In "GET BRASS LAMP" with k = 2, BRASS is
// taken out if something answering to LAMP has that adjective, which moves LAMP to slot 2;
// otherwise the list stays as it was and the result is empty.
std::string TakeAdjective(const Game& g, WordList& list, int k) {
  if (k < 1 || k >= 12 || list[k + 1].empty()) return "";
  const World& w = g.world;
  const std::string& adjective = list[k];
  const std::string& word = list[k + 1];
  bool match = false;
  std::vector<int16_t> scratch;
  for (int16_t n : ThingsAnswering(g, word, scratch)) {
    match =
        w.IsNoun(n) ? w.NounRec(n).adjective == adjective : w.CreatureRec(n).adjective == adjective;
    if (match) break;
  }
  if (!match) return "";
  // A copy, because adjective refers to the very slot that Delete changes.
  std::string result = adjective;
  list.Delete(k);
  return result;
}

PrepPhrase FindPrepPhrase(Game& g, std::string_view text) {
  WordList list = SplitWords(g, text);
  PrepPhrase found;
  int at = 0;
  for (int k = 1; k <= list.count && at == 0; ++k)
    if (IsPreposition(list[k])) at = k;
  if (at > 0) {
    found.preposition = list[at];
    TakeAdjective(g, list, at + 1);
    if (IsKnownNounWord(g, list[at + 1])) found.object = list[at + 1];
  }
  if (found.preposition.empty() || found.object.empty()) g.sentence.ParseFailed = true;
  return found;
}

namespace {

// PronounReferent and PronounAdjective are left alone, so that IT can refer back to an earlier
// sentence.
void ClearSentence(Game& g) {
  SentenceState& s = g.sentence;
  g.lookup.NameAmbiguous = false;
  s.SentenceVerb.clear();
  s.SentenceNoun.clear();
  s.SentencePrep.clear();
  s.SentenceObject.clear();
  s.NounAdjective.clear();
  s.ObjectAdjective.clear();
  s.NounNumber = 0;
  s.ObjectNumber = 0;
  s.ParseFailed = false;
}

// On a split line, a verb that needs a preposition and object finds them anywhere in the whole
// line; without them the reply says what the verb needs. ParseFailed stays as it was when found.
std::optional<PrepPhrase> PrepPhraseOfLine(Game& g, std::string_view verb, std::string_view noun) {
  SentenceState& s = g.sentence;
  // The flag is put aside so that the test below sees only this search and not an earlier failure
  // in the sentence.
  bool failed_before = s.ParseFailed;
  s.ParseFailed = false;
  // After a split, TakeNextPart leaves in InputLine only what follows the part it took: in "PUT
  // LAMP AND BOX IN SACK", the part PUT LAMP finds IN SACK in the rest.
  PrepPhrase phrase = FindPrepPhrase(g, g.turn.InputLine);
  bool found = !s.ParseFailed;
  if (!found)
    g.out.WriteLine("You need a preposition and object whenever you try to \"", verb, " ", noun,
                    "\"!");
  s.ParseFailed = s.ParseFailed || failed_before;
  if (!found) return std::nullopt;
  return phrase;
}

void ReadAfterVerb(Game& g, WordList& words, bool noun_adjective_taken = false);

// A sentence that does not begin with a verb: on a split line, a noun takes the verb of the
// sentence before it ("TAKE LAMP AND BOX"), and the words are then read as after any verb, so
// that "OPEN BOX AND CHEST WITH BRASS KEY" answers as "OPEN CHEST WITH BRASS KEY" does.
void ReadWithoutVerb(Game& g, WordList& words) {
  SentenceState& s = g.sentence;
  const std::string& previous = g.turn.PreviousVerb;
  if (!LineSplit(g)) {
    Reply(g, "I don't understand ", words[1], " as a verb.");
    return;
  }
  s.NounAdjective = TakeAdjective(g, words, 1);
  if (!IsKnownNounWord(g, words[1])) {
    Reply(g, "I don't understand ", words[1], " as either a verb or a noun.");
  } else if (!NeedsPrepObject(previous)) {
    words.InsertFirst(previous);
    if (!IsDirectionWord(words[1])) ReadAfterVerb(g, words, /*noun_adjective_taken=*/true);
  } else if (std::optional<PrepPhrase> phrase = PrepPhraseOfLine(g, previous, words[1])) {
    std::string noun = words[1];
    words = WordList{};
    words[1] = previous;
    words[2] = noun;
    words[3] = phrase->preposition;
    words[4] = phrase->object;
    words.count = 4;
  }
}

// The words after the verb: a noun, or a preposition and its object standing for both
// ("LOOK AT BOX"), then a preposition and object, each noun with its adjective.
// noun_adjective_taken: the noun's adjective was taken before the verb was put in front.
void ReadAfterVerb(Game& g, WordList& words, bool noun_adjective_taken) {
  SentenceState& s = g.sentence;
  if (!noun_adjective_taken) s.NounAdjective = TakeAdjective(g, words, 2);
  if (!IsKnownNounWord(g, words[2])) {
    if (IsPreposition(words[2])) {
      std::string a = TakeAdjective(g, words, 3);
      if (!IsKnownNounWord(g, words[3])) {
        Reply(g, "I don't understand ", words[3], " as the object of a preposition.");
      } else {
        std::string prep = words[2];
        words[2] = words[3];
        words[3] = prep;
        words[4] = words[2];
        words.count = std::max(words.count, 4);
        s.NounAdjective = s.ObjectAdjective = a;
      }
    } else if (words[1] == "EXAMINE" && g.state.PlayStarted) {
      g.out.WriteLine("You see nothing unusual.");
      s.ParseFailed = true;
    } else {
      Reply(g, "I don't understand ", words[2], " as a noun.");
    }
  } else if (words.count > 2) {
    if (!IsPreposition(words[3])) {
      Reply(g, "I don't understand ", words[3], " as a preposition");
    } else {
      s.ObjectAdjective = TakeAdjective(g, words, 4);
      if (!words[4].empty() && !IsKnownNounWord(g, words[4]))
        Reply(g, "I don't understand ", words[4], " as the object of a preposition.");
    }
  }
}

// A pronoun object or noun stands for the last noun named; a named noun becomes the referent.
void ResolvePronouns(SentenceState& s) {
  // The object goes first, while the referent is still the earlier one: after GET LAMP, "PUT COIN
  // IN IT" means the lamp, and COIN is the referent from then on.
  if (IsPronoun(s.SentenceObject)) {
    s.SentenceObject = s.PronounReferent;
    s.ObjectAdjective = s.PronounAdjective;
  }
  if (IsPronoun(s.SentenceNoun)) {
    s.SentenceNoun = s.PronounReferent;
    s.NounAdjective = s.PronounAdjective;
  } else {
    s.PronounReferent = s.SentenceNoun;
    s.PronounAdjective = s.NounAdjective;
  }
}

// The noun and object looked up as things, asking which one when a name is ambiguous; a
// thing found is named by its own name.
void LookUpThings(Game& g) {
  SentenceState& s = g.sentence;
  s.LookupAdjective = s.NounAdjective;
  if (!s.SentenceNoun.empty()) s.NounNumber = FindThing(g, s.SentenceNoun);
  if (g.lookup.NameAmbiguous && g.state.PlayStarted) Disambiguate(g, Doubt::Noun);
  s.LookupAdjective = s.ObjectAdjective;
  if (!s.ParseFailed && !s.SentenceObject.empty()) s.ObjectNumber = FindThing(g, s.SentenceObject);
  // Disambiguate clears NameAmbiguous on entry, so a question already asked about the noun is not
  // asked again for the object.
  if (g.lookup.NameAmbiguous && g.state.PlayStarted) Disambiguate(g, Doubt::Object);

  const World& w = g.world;
  if (!s.ParseFailed && !s.SentenceNoun.empty() &&
      (w.IsNoun(s.NounNumber) || w.IsCreature(s.NounNumber)))
    s.SentenceNoun = w.NameOf(s.NounNumber);
  if (!s.ParseFailed && !s.SentenceObject.empty() &&
      (w.IsNoun(s.ObjectNumber) || w.IsCreature(s.ObjectNumber)))
    s.SentenceObject = w.NameOf(s.ObjectNumber);
}

}  // namespace

void AnalyseSentence(Game& g, std::string_view sentence) {
  SentenceState& s = g.sentence;
  ClearSentence(g);
  if (g.state.PlayStarted) g.out.BlankLine();
  if (sentence.empty()) {
    g.out.WriteLine("Eh?");
    s.ParseFailed = true;
    return;
  }

  WordList words = SplitWords(g, sentence);
  if (!NormaliseVerb(g, words))
    ReadWithoutVerb(g, words);
  else if (!IsDirectionWord(words[1]) && words.count > 1)
    ReadAfterVerb(g, words);
  s.SentenceVerb = words[1];
  s.SentenceNoun = words[2];
  s.SentencePrep = words[3];
  s.SentenceObject = words[4];

  // This serves a part that has its own verb, such as PUT LAMP; one that begins with a noun got
  // its preposition in ReadWithoutVerb.
  if (LineSplit(g) && NeedsPrepObject(s.SentenceVerb) && s.SentencePrep.empty()) {
    if (std::optional<PrepPhrase> phrase = PrepPhraseOfLine(g, s.SentenceVerb, s.SentenceNoun)) {
      s.SentencePrep = phrase->preposition;
      s.SentenceObject = phrase->object;
    }
  }
  if (s.ParseFailed) return;
  ResolvePronouns(s);
  LookUpThings(g);
}

}  // namespace quorl
