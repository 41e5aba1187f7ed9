// Reading the custom commands of a source and filing them by key.
#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "format/cmd_tokens.hpp"
#include "format/header_file.hpp"
#include "format/verb_names.hpp"
#include "near_names.hpp"
#include "source_steps.hpp"
#include "text/text.hpp"

namespace quorl::source_reading {

namespace {

// Turns the [[commands]] tables of a source into the command records of the game data.
// FileCommands reads each table through ReadCommand, which gathers the record, its key and an
// optional redirection record, then sorts the results by key and appends them to the world's list.
// While appending, it notes for each key the first and last record number. Form errors travel as
// exceptions: one in a plain field costs that field alone, one found after the fields are read
// costs the whole command, and reading goes on with the next.
struct CommandSource {
  CmdEntry entry;
  int ordinal = 0;  // its place in the source
  int key = 0;
  bool has_redirect = false;
  CmdEntry redirect;
};

// Extraction with >> skips runs of white space, so line breaks in a multi-line string separate
// items too, and a blank text gives an empty list.
std::vector<std::string> SplitBlanks(std::string_view s) {
  std::vector<std::string> items;
  std::istringstream in{std::string(s)};
  std::string item;
  while (in >> item) items.push_back(item);
  return items;
}

// "FLAG_SET 5 MESSAGE 3 DONE": mnemonics or token numbers, each followed by its parameters.
std::array<int16_t, kTokenSlots> ParseTokens(const Reader& rd, const toml::node& n) {
  std::string text = rd.Text(n, 4096, "tokens");
  std::vector<std::string> items = SplitBlanks(text);
  // Slots that the list does not fill stay 0.
  std::array<int16_t, kTokenSlots> words{};
  std::size_t slot = 0;
  // Both checks come before the store, so nothing is cut to 16 bits or written past the last slot.
  auto put = [&](int32_t value, const std::string& item) {
    if (value < -32768 || value > 32767)
      rd.Fail(n, "token word " + item + " does not fit in 16 bits");
    if (slot >= kTokenSlots) rd.Fail(n, "the tokens take more than 30 words");
    words[slot++] = static_cast<int16_t>(value);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& item = items[i];
    int32_t word;
    // Numbers are tried first; what is no number is looked up in capitals, so mnemonics may be
    // written in either case.
    if (auto number = ReadDecimal(item)) {
      word = *number;
    } else if (const TokenInfo* t = TokenByMnemonic(UpperCased(item))) {
      word = t->code;
    } else {
      std::vector<std::string> names;
      for (const TokenInfo& info : TokenTable()) names.emplace_back(info.mnemonic);
      rd.Fail(n, "\"" + item + "\" is no token name" + NearNames(UpperCased(item), names, false) +
                     " (quorl-build --tokens lists them)");
    }
    // Storing the word comes before the cast on the next line: put throws on a value outside 16
    // bits, so the cast keeps the number unchanged.
    put(word, item);
    int params = TokenParamCount(static_cast<int16_t>(word));
    // Parameters must be plain numbers; a mnemonic in their place is an error. Moving i along here
    // makes the outer loop go on at the next token: in "FLAG_SET 5 MESSAGE 3", the 5 is used up
    // with FLAG_SET and is not read as a token.
    for (int p = 0; p < params; ++p) {
      if (i + 1 >= items.size() || !ReadDecimal(items[i + 1]))
        rd.Fail(n, "token " + item + " needs " + std::to_string(params) + " number" +
                       (params > 1 ? "s" : "") + " after it");
      put(*ReadDecimal(items[i + 1]), items[i + 1]);
      ++i;
    }
  }
  return words;
}

// Steps from token to token, over the parameters, so a parameter that happens to be 127 does not
// count. Only the low byte is compared: 383 (256 + 127) matches as well.
bool HasRedirectToken(const std::array<int16_t, kTokenSlots>& words) {
  for (std::size_t k = 0; k < words.size(); k += 1 + TokenParamCount(words[k]))
    if ((static_cast<uint16_t>(words[k]) & 0xFF) == 127) return true;
  return false;
}

// A verb without an index of its own falls back to key 0.
int DefaultKey(const std::string& verb) {
  int index = VerbNameIndex(verb);
  return index < 0 ? 0 : index;
}

// A word of a command or redirection record, which the parser compares with the player's.
std::string CommandWord(const Reader& rd, const toml::node& v, const std::string& what) {
  return rd.Typed(v, rd.Text(v, kWordWidth, what), what);
}

// The words of a command or redirection record; true when the key names one of them.
bool ReadCommandWord(const Reader& rd, const std::string& key, const toml::node& v, CmdEntry& e,
                     const std::string& what) {
  if (key == "verb")
    e.cmd_verb_word = CommandWord(rd, v, what + " verb");
  else if (key == "noun")
    e.cmd_noun_word = CommandWord(rd, v, what + " noun");
  else if (key == "object")
    e.cmd_object_word = CommandWord(rd, v, what + " object");
  else
    return false;
  return true;
}

// The token list, as names ("tokens") or as plain numbers ("words").
std::array<int16_t, kTokenSlots> ReadTokenList(const Reader& rd, const std::string& key,
                                               const toml::node& v) {
  if (key == "tokens") return ParseTokens(rd, v);
  // A shorter array leaves the remaining words 0. Unlike the names, plain numbers are stored
  // without checking that each token has its parameters.
  std::array<int16_t, kTokenSlots> words{};
  const toml::array* a = v.as_array();
  if (!a || a->size() > kTokenSlots) rd.Fail(v, "words must be an array of at most 30 numbers");
  for (std::size_t i = 0; i < a->size(); ++i) words[i] = rd.Int16((*a)[i], "a word");
  return words;
}

// The redirection record: its words, and the key it sends the scan to.
CmdEntry ReadRedirect(const Reader& rd, const toml::table& redirect) {
  CmdEntry r;
  r.cmd_verb_word = r.cmd_noun_word = r.cmd_object_word = "ANY";
  std::optional<int> rkey;
  for (auto&& [k, v] : redirect) {
    std::string name(k.str());
    if (ReadCommandWord(rd, name, v, r, "redirect")) continue;
    if (name == "key")
      rkey = rd.Int16(v, "redirect key");
    else
      rd.Fail(v, "\"" + name + "\" is no field of a redirection" +
                     NearNames(name, {"verb", "noun", "object", "key"}));
  }
  // Settled after the loop, because the default depends on the verb, which may be read later than
  // the other fields.
  int k = rkey.value_or(DefaultKey(r.cmd_verb_word));
  if (k < 0 || k >= kCmdKeyCount) rd.Fail(redirect, "the redirect key must lie between 0 and 399");
  // The record holds its target key as an offset: key 12 is stored as kRedirectBase + 12.
  r.cmd_verb = static_cast<int16_t>(kRedirectBase + k);
  return r;
}

CommandSource ReadCommand(const Reader& rd, const toml::table& t, int number) {
  std::string what = "command " + std::to_string(number);
  CommandSource c;
  c.ordinal = number;
  // A word that the source leaves out stays "ANY".
  c.entry.cmd_verb_word = c.entry.cmd_noun_word = c.entry.cmd_object_word = "ANY";
  std::optional<int16_t> cmd_verb;
  std::optional<int> key;
  bool have_tokens = false;
  const toml::table* redirect = nullptr;
  // Each field on its own, so that every mistake of the command is reported.
  for (auto&& [k, v] : t)
    rd.Try([&, &k = k, &v = v] {
      std::string name(k.str());
      if (ReadCommandWord(rd, name, v, c.entry, what)) return;
      if (name == "key") {
        key = rd.Int16(v, what + " key");
      } else if (name == "cmd_verb") {
        cmd_verb = rd.Int16(v, what + " cmd_verb");
      } else if (name == "tokens" || name == "words") {
        // "tokens" and "words" fill the same slots, so a command may give only one of them.
        if (have_tokens) rd.Fail(v, what + " gives its tokens twice");
        have_tokens = true;
        c.entry.cmd_tokens = ReadTokenList(rd, name, v);
      } else if (name == "redirect") {
        // Only remembered here; it is read once the other fields are done.
        redirect = v.as_table();
        if (!redirect) rd.Fail(v, "redirect must be a table");
      } else {
        rd.Fail(v, "\"" + name + "\" is no field of a command" +
                       NearNames(name, {"verb", "noun", "object", "key", "cmd_verb", "tokens",
                                        "words", "redirect"}));
      }
    });
  // A key that is missing or could not be read falls back to the verb's index, which is known only
  // now.
  c.key = key.value_or(DefaultKey(c.entry.cmd_verb_word));
  if (c.key < 0 || c.key >= kCmdKeyCount) rd.Fail(t, what + ": the key must lie between 0 and 399");
  // The key decides where the command is filed, cmd_verb what the record holds. With key 5 and
  // cmd_verb 8 it is filed under 5 and stores 8; without cmd_verb it stores 5.
  c.entry.cmd_verb = cmd_verb.value_or(static_cast<int16_t>(c.key));
  if (redirect) {
    c.has_redirect = true;
    // This runs outside the Try of the fields, so a form error in the redirection reaches
    // FileCommands and neither record is filed.
    c.redirect = ReadRedirect(rd, *redirect);
  } else if (HasRedirectToken(c.entry.cmd_tokens)) {
    rd.Fail(t, what + " uses REDIRECT but has no redirect table");
  }
  return c;
}

}  // namespace

void FileCommands(const Reader& rd, const toml::table& root, const GameTable& table,
                  GameSource& src) {
  GameData& w = src.world;
  std::vector<CommandSource> commands;
  if (const toml::node* n = root.get("commands")) {
    const toml::array* a = n->as_array();
    if (!a || !a->is_array_of_tables())
      rd.Fail(*n, "commands must be an array of tables ([[commands]])");
    for (std::size_t i = 0; i < a->size(); ++i)
      rd.Try([&] {
        commands.push_back(ReadCommand(rd, *(*a)[i].as_table(), static_cast<int>(i + 1)));
      });
  }
  // The sort must be stable to keep source order within a key: commands with the keys 7, 3, 7 end
  // up in the order 2, 1, 3.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const CommandSource& x, const CommandSource& y) { return x.key < y.key; });
  for (const CommandSource& c : commands) {
    // Record numbers start at 1, so the next one is the current size plus 1.
    int first = static_cast<int>(w.commands.size()) + 1;
    w.commands.push_back(c.entry);
    src.command_ordinals.push_back(c.ordinal);
    if (c.has_redirect) {
      w.commands.push_back(c.redirect);
      // The ordinal is repeated so that command_ordinals keeps one entry for each record, in step
      // with w.commands.
      src.command_ordinals.push_back(c.ordinal);
    }
    // A negative CmdLast marks a key without records so far. If the first two commands filed share
    // key 7 and the first has a redirection, CmdFirst stays 1 while CmdLast goes from 2 to 3.
    if (w.CmdLast[c.key] < 0) w.CmdFirst[c.key] = static_cast<int16_t>(first);
    w.CmdLast[c.key] = static_cast<int16_t>(w.commands.size());
  }
  // Redirection records count too. Throwing here keeps record numbers that no longer fit in 16
  // bits from being used.
  if (w.commands.size() > 32767) throw FormError{0, "too many commands"};
  w.CmdCount = static_cast<int16_t>(w.commands.size());
  // A setting in the [game] table wins, even over the presence of commands.
  w.HasCustomCommands = table.custom_commands.value_or(!w.commands.empty());
  w.CommandSwitch = w.HasCustomCommands ? std::string(kCustomCommandsOn) : "FALSE";
}

}  // namespace quorl::source_reading
