// The custom-command scan: the entries of a key, matching, the token lists with NOT and OR,
// redirection and the trace.
#include "commands/interpreter.hpp"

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

// A slot of the token list; a position past 30 is never read.
int16_t Slot(const CommandView& e, int k) {
  return k >= 1 && k <= kTokenSlots ? e.cmd_token(k) : 0;
}

int Code(int16_t word) {
  return static_cast<uint16_t>(word) & 0xFF;
}

enum class ListEnd { Next, EndScan, Finished, Redirect };

// Runs the token list of entry i; tells how the command ended.
ListEnd RunTokens(Game& g, const CommandView& e, ScanContext& scan) {
  bool r = true;
  int k = 1;
  bool or_open = false;
  bool alternative = true;
  bool closed_alternatives = false;
  while (r) {
    if (k > kTokenSlots) return ListEnd::Next;  // past the last slot: as a false condition
    int16_t word = Slot(e, k);
    int code = Code(word);
    bool negate = false;
    if (code == kTokenNot) {
      negate = true;
      if (Tracing(g)) g.out.Write("NOT ");
      ++k;
      if (k > kTokenSlots) return ListEnd::Next;
      word = Slot(e, k);
      code = Code(word);
    }
    int n = TokenParamCount(word);
    int16_t p1 = n >= 1 ? Slot(e, k + 1) : 0;
    int16_t p2 = n >= 2 ? Slot(e, k + 2) : 0;
    if (Tracing(g)) {
      std::string params;
      if (n >= 1) params += std::to_string(p1) + " ";
      if (n >= 2) params += std::to_string(p2) + " ";
      g.out.WriteLine("Token #", word, " ", n, " parameters ", params, " ");
    }
    const TokenInfo* token = TokenByCode(code);
    if (!token || token->kind == TokenKind::Not || token->kind == TokenKind::Or) {
      g.out.WriteLine("ERROR: Illegal Token # ", word, " in CMD # ", scan.command);
    } else if (token->kind == TokenKind::Condition) {
      r = EvaluateCondition(g, static_cast<ConditionCode>(code), p1, p2);
    } else {
      switch (CarryOutAction(g, static_cast<ActionCode>(code), p1, p2, scan)) {
        case ActionOutcome::Go:
          break;
        case ActionOutcome::NextCommand:
          r = false;
          break;
        case ActionOutcome::EndScan:
          return ListEnd::EndScan;
        case ActionOutcome::Finished:
          return ListEnd::Finished;
        case ActionOutcome::Redirect:
          return ListEnd::Redirect;
      }
    }
    if (negate) r = !r;
    k += n + 1;
    int next = k <= kTokenSlots ? Code(Slot(e, k)) : 0;
    if (or_open) {
      alternative = alternative && r;
      r = true;
      if (next > kTokenOr) {
        // The first action decides the whole OR region.
        r = closed_alternatives || alternative;
        or_open = false;
      }
    }
    if (next == kTokenOr) {
      if (Tracing(g)) g.out.WriteLine("OR");
      closed_alternatives = closed_alternatives || (or_open ? alternative : r);
      or_open = true;
      r = true;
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
  if (Tracing(g)) {
    g.out.WriteLine("For  Verb\"", verb, "\"  Noun \"", noun, "\"  Object \"", object, "\"");
    g.out.WriteLine("For  Verb# or Name#=", key, "  Noun#=", s.NounNumber,
                    "  Object#=", s.ObjectNumber);
    TraceKey(g, "Verb#= ", key);
  }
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
          const CommandView target = w.commands[static_cast<std::size_t>(i)];
          int new_key = target.cmd_verb() - kRedirectBase;
          int16_t addressee = s.Addressee, noun_number = s.NounNumber,
                  object_number = s.ObjectNumber;
          std::string name = TrimmedUpper(s.AddresseeName);
          std::string v(target.cmd_verb_word()), n(target.cmd_noun_word()),
              o(target.cmd_object_word());
          if (v == "VERB")
            v = verb;
          else if (v == "NOUN")
            v = noun;
          else if (v == "NAME")
            v = name;
          if (n == "VERB")
            n = verb;
          else if (n == "NOUN")
            n = noun;
          else if (n == "OBJECT") {
            n = object;
            noun_number = s.ObjectNumber;
          } else if (n == "NAME") {
            n = name;
            noun_number = s.Addressee;
          }
          if (o == "VERB")
            o = verb;
          else if (o == "NOUN") {
            o = noun;
            object_number = s.NounNumber;
          } else if (o == "OBJECT")
            o = object;
          else if (o == "NAME") {
            o = name;
            object_number = s.Addressee;
          }
          verb = v;
          noun = n;
          object = o;
          s.Addressee = addressee;
          s.NounNumber = noun_number;
          s.ObjectNumber = object_number;
          if (new_key < 0 || new_key >= kCmdKeyCount ||
              w.CmdLast[static_cast<std::size_t>(new_key)] < 0 || ++redirections > kCmdKeyCount)
            return;
          if (Tracing(g)) {
            g.out.WriteLine("Re-Directing to ", v, " ", n, " ", o);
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
