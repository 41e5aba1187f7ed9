// The custom-command scan: the entries of a key, matching, the token lists with NOT and OR,
// redirection and the trace.
#include "commands/interpreter.hpp"

#include <optional>

#include "parser/vocabulary.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

constexpr int kScanStopEntry = 400;

bool Tracing(const Game& g) {
  return g.state.Flags[0];
}

// The fields are compared where the record lies.
bool Matches(const CommandHead& e, std::string_view verb, std::string_view noun,
             std::string_view object) {
  auto fits = [](std::string_view field, std::string_view word) {
    return field == "ANY" || field == word;
  };
  return e.cmd_verb < kRedirectBase && fits(e.cmd_verb_word, verb) && fits(e.cmd_noun_word, noun) &&
         fits(e.cmd_object_word, object);
}

// The word at position k of the token list (1 to 30); 0 past it, which is never read.
int16_t TokenAt(const CommandView& e, int k) {
  return k >= 1 && k <= kTokenSlots ? e.cmd_token(k) : 0;
}

int Code(int16_t word) {
  return static_cast<uint16_t>(word) & 0xFF;
}

enum class ListEnd { Next, EndScan, Finished, Redirect };

void TraceToken(Game& g, int16_t word, int n, int16_t p1, int16_t p2) {
  std::string params;
  if (n >= 1) params += std::to_string(p1) + " ";
  if (n >= 2) params += std::to_string(p2) + " ";
  g.out.WriteLine("Token #", word, " ", n, " parameters ", params, " ");
}

// Runs one token, its NOT already read: a condition sets truth; an action carries out and
// leaves truth alone, sets it false to go on with the next command, or ends the list; an
// illegal token is named and passed over.
std::optional<ListEnd> RunToken(Game& g, int16_t word, int16_t p1, int16_t p2, ScanContext& scan,
                                bool& truth) {
  int code = Code(word);
  const TokenInfo* token = TokenByCode(code);
  if (!token || token->kind == TokenKind::Not || token->kind == TokenKind::Or) {
    g.out.WriteLine("ERROR: Illegal Token # ", word, " in CMD # ", scan.command);
    return std::nullopt;
  }
  if (token->kind == TokenKind::Condition) {
    truth = EvaluateCondition(g, static_cast<ConditionCode>(code), p1, p2);
    return std::nullopt;
  }
  switch (CarryOutAction(g, static_cast<ActionCode>(code), p1, p2, scan)) {
    case ActionOutcome::Go:
      return std::nullopt;
    case ActionOutcome::NextCommand:
      truth = false;
      return std::nullopt;
    case ActionOutcome::EndScan:
      return ListEnd::EndScan;
    case ActionOutcome::Finished:
      return ListEnd::Finished;
    case ActionOutcome::Redirect:
      return ListEnd::Redirect;
  }
  return std::nullopt;
}

// Runs the token list of command e; tells how the command ended.
ListEnd RunTokens(Game& g, const CommandView& e, ScanContext& scan) {
  bool result = true;  // the running result: the tokens go on while it holds
  int k = 1;
  bool or_open = false;
  bool alternative = true;
  bool closed_alternatives = false;
  while (result) {
    if (k > kTokenSlots) return ListEnd::Next;  // past the last slot: as a false condition
    int16_t word = TokenAt(e, k);
    bool negate = false;
    if (Code(word) == kTokenNot) {
      negate = true;
      if (Tracing(g)) g.out.Write("NOT ");
      ++k;
      if (k > kTokenSlots) return ListEnd::Next;
      word = TokenAt(e, k);
    }
    int n = TokenParamCount(word);
    int16_t p1 = n >= 1 ? TokenAt(e, k + 1) : 0;
    int16_t p2 = n >= 2 ? TokenAt(e, k + 2) : 0;
    if (Tracing(g)) TraceToken(g, word, n, p1, p2);
    if (std::optional<ListEnd> end = RunToken(g, word, p1, p2, scan, result)) return *end;
    if (negate) result = !result;
    k += n + 1;
    int next = k <= kTokenSlots ? Code(TokenAt(e, k)) : 0;
    if (or_open) {
      alternative = alternative && result;
      result = true;
      if (next > kTokenOr) {
        // The first action decides the whole OR region.
        result = closed_alternatives || alternative;
        or_open = false;
      }
    }
    if (next == kTokenOr) {
      if (Tracing(g)) g.out.WriteLine("OR");
      closed_alternatives = closed_alternatives || (or_open ? alternative : result);
      or_open = true;
      result = true;
      alternative = true;
      ++k;
    }
  }
  return ListEnd::Next;
}

void TraceKey(Game& g, const char* label, int key) {
  const World& w = g.world;
  g.out.WriteLine(label, key, "  StartIndex= ", w.CmdFirst[static_cast<std::size_t>(key)],
                  " EndIndex= ", w.CmdLast[static_cast<std::size_t>(key)]);
}

void TraceScanStart(Game& g, std::string_view verb, std::string_view noun, std::string_view object,
                    int key) {
  const SentenceState& s = g.sentence;
  g.out.WriteLine("For  Verb\"", verb, "\"  Noun \"", noun, "\"  Object \"", object, "\"");
  g.out.WriteLine("For  Verb# or Name#=", key, "  Noun#=", s.NounNumber,
                  "  Object#=", s.ObjectNumber);
  TraceKey(g, "Verb#= ", key);
}

bool KeyHasCommands(const World& w, int key) {
  return key >= 0 && key < kCmdKeyCount && w.CmdLast[static_cast<std::size_t>(key)] >= 0;
}

// The sentence a redirection leaves: its words and the things they name.
struct RedirectedFrom {
  std::string verb, noun, object, name;
  int16_t noun_number, object_number, addressee;
};

enum class RedirectSlot { Verb, Noun, Object };

struct RedirectedWord {
  std::string word;
  std::optional<int16_t> number;  // the thing the word brings to its slot, if any
};

// A word of a redirection record in its slot: "VERB", "NOUN", "OBJECT" and "NAME" stand for
// that word of the sentence, and a noun, object or name brings the number of its thing with
// it; any other word stands as it is. In the verb slot "OBJECT" stands as it is.
RedirectedWord Redirected(std::string_view word, RedirectSlot slot, const RedirectedFrom& from) {
  if (word == "VERB") return {from.verb, std::nullopt};
  if (word == "NOUN") return {from.noun, from.noun_number};
  if (word == "OBJECT" && slot != RedirectSlot::Verb) return {from.object, from.object_number};
  if (word == "NAME") return {from.name, from.addressee};
  return {std::string(word), std::nullopt};
}

// Puts the words of the redirection record in place of the sentence's; returns the key the
// record sends the scan to (which may hold no commands).
int Redirect(Game& g, const CommandView& target, std::string& verb, std::string& noun,
             std::string& object) {
  SentenceState& s = g.sentence;
  const RedirectedFrom from{verb,         noun,           object,     TrimmedUpper(s.AddresseeName),
                            s.NounNumber, s.ObjectNumber, s.Addressee};
  RedirectedWord v = Redirected(target.cmd_verb_word(), RedirectSlot::Verb, from);
  RedirectedWord n = Redirected(target.cmd_noun_word(), RedirectSlot::Noun, from);
  RedirectedWord o = Redirected(target.cmd_object_word(), RedirectSlot::Object, from);
  verb = v.word;
  noun = n.word;
  object = o.word;
  s.NounNumber = n.number.value_or(from.noun_number);
  s.ObjectNumber = o.number.value_or(from.object_number);
  return target.cmd_verb() - kRedirectBase;
}

}  // namespace

void ScanCustomCommands(Game& g, std::string& verb, std::string& noun, std::string& object) {
  World& w = g.world;
  SentenceState& s = g.sentence;
  int key = VerbIndex(verb);
  if (s.Addressee != 0) {
    key = s.Addressee;
    s.Addressee = g.turn.SavedAddressee;
  }
  if (key < 0 || key >= kCmdKeyCount) return;
  if (Tracing(g)) TraceScanStart(g, verb, noun, object, key);
  const int count = static_cast<int>(w.commands.size());
  int last = w.CmdLast[static_cast<std::size_t>(key)];
  if (last < 0) return;
  int i = std::max<int>(w.CmdFirst[static_cast<std::size_t>(key)], 1);
  // Redirections move the scan to other keys; commands that redirect to each other in a ring
  // are stopped after as many redirections as there are keys.
  int redirections = 0;
  while (i <= count) {
    if (Matches(w.commands.Head(static_cast<std::size_t>(i - 1)), verb, noun, object)) {
      const CommandView e = w.commands[static_cast<std::size_t>(i - 1)];
      if (Tracing(g)) {
        g.out.BlankLine();
        g.out.WriteLine("Considering CMD #", i, " ", e.cmd_verb_word(), " ", e.cmd_noun_word(), " ",
                        e.cmd_object_word());
      }
      ScanContext scan{verb, noun, object, i};
      switch (RunTokens(g, e, scan)) {
        case ListEnd::Next:
          break;
        case ListEnd::EndScan:
          return;
        case ListEnd::Finished:
          s.CommandPending = false;
          return;
        case ListEnd::Redirect: {
          if (i + 1 > count) break;  // no redirection record follows: the command just ends
          int new_key = Redirect(g, w.commands[static_cast<std::size_t>(i)], verb, noun, object);
          if (!KeyHasCommands(w, new_key) || ++redirections > kCmdKeyCount) return;
          if (Tracing(g)) {
            g.out.WriteLine("Re-Directing to ", verb, " ", noun, " ", object);
            g.out.WriteLine("Verb# = ", new_key,
                            "  Start = ", w.CmdFirst[static_cast<std::size_t>(new_key)],
                            "  End = ", w.CmdLast[static_cast<std::size_t>(new_key)]);
          }
          key = new_key;
          last = w.CmdLast[static_cast<std::size_t>(key)];
          i = std::max<int>(w.CmdFirst[static_cast<std::size_t>(key)], 1);
          continue;
        }
      }
    }
    // Entry 400 ends every scan that reaches it; a key whose entries all lie above it is
    // scanned to its last one.
    if (i >= last || i == kScanStopEntry) return;
    ++i;
  }
}

void RunCustomCommandScans(Game& g) {
  SentenceState& s = g.sentence;
  TurnState& t = g.turn;
  // The every-turn commands, with separate words so that the sentence's are left alone.
  t.SavedAddressee = s.Addressee;
  s.Addressee = 0;
  std::string any_verb = "ANY", any_noun = "ANY", any_object = "ANY";
  ScanCustomCommands(g, any_verb, any_noun, any_object);
  s.Addressee = t.SavedAddressee;
  // A sentence for a particular creature or for everybody meets the ANYBODY commands first,
  // while they still see the real addressee.
  if (s.Addressee != 0 && s.Addressee != kAnybody) {
    t.SavedAddressee = s.Addressee;
    s.Addressee = kAnybody;
    ScanCustomCommands(g, s.SentenceVerb, s.SentenceNoun, s.SentenceObject);
    s.Addressee = t.SavedAddressee;
  }
  if (s.CommandPending) ScanCustomCommands(g, s.SentenceVerb, s.SentenceNoun, s.SentenceObject);
}

}  // namespace quorl
