// Reading a game source.
#include "game_source.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "format/cmd_tokens.hpp"
#include "format/game_files.hpp"
#include "format/header_file.hpp"
#include "format/record_layout.hpp"
#include "format/scramble.hpp"
#include "format/verb_names.hpp"
#include "ifid.hpp"
#include "near_names.hpp"
#include "text/cp437.hpp"
#include "text/text.hpp"
#include "toml_syntax.hpp"

namespace quorl {

namespace {

using TextBlock = std::vector<std::string>;

// A form error of one value: reading skips the value and goes on, so that one run reports
// every such error (line 0: the source as a whole).
struct FormError {
  long line;
  std::string problem;
};

class Reader {
 public:
  Reader(std::string file, Findings& findings) : file_(std::move(file)), findings_(findings) {}

  std::string Where(const toml::node& at) const {
    return file_ + ":" + std::to_string(at.source().begin.line);
  }

  // A word or list of words the player types: the parser reads only capitals, so lower case
  // is put in capitals, with a warning.
  std::string Typed(const toml::node& n, std::string bytes, const std::string& what) const {
    std::string upper = UpperCased(bytes);
    if (upper != bytes)
      findings_.push_back({Severity::Warning, Where(n),
                           what + " \"" + bytes + "\" is stored as \"" + upper +
                               "\": the parser reads the player's words in capitals"});
    return upper;
  }

  [[noreturn]] void Fail(const toml::node& at, const std::string& problem) const {
    throw FormError{static_cast<long>(at.source().begin.line), problem};
  }

  // Runs one reading step; a form error in it becomes a finding, and reading goes on.
  template <class F>
  void Try(F&& step) const {
    try {
      step();
    } catch (const FormError& e) {
      Error(e.line, e.problem);
    }
  }

  void Error(long line, const std::string& problem) const {
    findings_.push_back(
        {Severity::Error, line > 0 ? file_ + ":" + std::to_string(line) : file_, problem});
  }

  int16_t Int16(const toml::node& n, const std::string& what) const {
    auto v = n.value<int64_t>();
    if (!n.is_integer() || !v) Fail(n, what + " must be a whole number");
    if (*v < -32768 || *v > 32767) Fail(n, what + " must lie between -32768 and 32767");
    return static_cast<int16_t>(*v);
  }

  bool Bool(const toml::node& n, const std::string& what) const {
    if (!n.is_boolean()) Fail(n, what + " must be true or false");
    return *n.value<bool>();
  }

  // A string in the PC character set, at most width characters.
  std::string Text(const toml::node& n, std::size_t width, const std::string& what) const {
    if (!n.is_string()) Fail(n, what + " must be a string");
    std::string bytes = Convert(n, *n.value<std::string>(), what);
    if (bytes.size() > width)
      Fail(n, what + " is " + std::to_string(bytes.size()) + " characters long; at most " +
                  std::to_string(width) + " fit");
    return bytes;
  }

  // A line of a text file: no line breaks inside, and no Ctrl-Z, which ends a text file where
  // it stands.
  std::string FileLine(const toml::node& n, std::string bytes, const std::string& what) const {
    if (bytes.find_first_of("\r\n") != std::string::npos)
      Fail(n, what + " must not hold a line break");
    if (bytes.find('\x1A') != std::string::npos)
      Fail(n, what + " must not hold a Ctrl-Z, which ends a text file");
    return bytes;
  }

  // A text of several lines: the last line end is optional.
  TextBlock Lines(const toml::node& n, const std::string& what) const {
    if (!n.is_string()) Fail(n, what + " must be a string");
    std::string bytes = Convert(n, *n.value<std::string>(), what);
    TextBlock lines;
    std::size_t start = 0;
    for (;;) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) {
        lines.push_back(bytes.substr(start));
        break;
      }
      lines.push_back(bytes.substr(start, end - start));
      start = end + 1;
    }
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines)
      if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
  }

  // The lines of a text file of the set (the title, the instructions), each as FileLine.
  TextBlock FileLines(const toml::node& n, const std::string& what) const {
    TextBlock lines = Lines(n, what);
    for (std::string& line : lines) line = FileLine(n, line, what);
    return lines;
  }

  // A block of the description file: lines of at most 80 characters that scramble safely.
  TextBlock Block(const toml::node& n, const std::string& what) const {
    TextBlock lines = Lines(n, what);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string where = "line " + std::to_string(i + 1) + " of " + what;
      if (lines[i].size() > kLineWidth)
        Fail(n,
             where + " is " + std::to_string(lines[i].size()) + " characters long; at most 80 fit");
      if (auto col = UnstorablePosition(lines[i]))
        Fail(n, where + ": the character in column " + std::to_string(*col) +
                    " cannot be stored in the description file (it would read back as a blank)");
    }
    return lines;
  }

  // A word list: an array of words is written with a blank before, between and after them;
  // a string is taken as it stands.
  std::string WordList(const toml::node& n, std::size_t width, const std::string& what) const {
    if (n.is_string()) return Text(n, width, what);
    const toml::array* words = n.as_array();
    if (!words) Fail(n, what + " must be an array of words or a string");
    std::string list = " ";
    for (const toml::node& w : *words) {
      std::string word = Text(w, kWordWidth, "a word of " + what);
      // The list is only words between blanks: "OLD LAMP" would be two words.
      if (word.find(' ') != std::string::npos)
        Error(static_cast<long>(w.source().begin.line),
              "the word \"" + word + "\" of " + what +
                  " holds a blank: the player can never type it as one word");
      list += word + " ";
    }
    if (list.size() > width)
      Fail(n, what + " makes a line of " + std::to_string(list.size()) + " characters; at most " +
                  std::to_string(width) + " fit");
    return list;
  }

  // A record's number, written as its table key.
  int Number(const toml::node& at, std::string_view key, int low, int high,
             const std::string& what) const {
    std::optional<int32_t> value = ReadDecimal(key);
    if (!value || *value < low || *value > high)
      Fail(at, what + " numbers run from " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not \"" + std::string(key) + "\"");
    return *value;
  }

  const std::string& file() const { return file_; }
  int ErrorsSoFar() const { return ErrorCount(findings_, /*strict=*/false); }

 private:
  std::string Convert(const toml::node& n, const std::string& utf8, const std::string& what) const {
    Utf8Result r = Utf8ToCp437(utf8);
    if (!r.ok)
      Fail(n, what + " holds a character that the PC character set does not have (at byte " +
                  std::to_string(r.bad_offset + 1) + ")");
    return r.bytes;
  }

  std::string file_;
  Findings& findings_;
};

// The fields that hold words the player types (a room's name is only shown).
template <class Record>
bool IsTypedField(std::string_view name) {
  if (name == "local_verb" || name == "local_verb_words") return true;
  return !std::is_same_v<Record, Room> &&
         (name == "name" || name == "adjective" || name == "synonyms");
}

// Sets a record field from a source value, by the field's layout entry.
template <class Record>
void SetField(const Reader& rd, Record& r, const FieldSpec<Record>& f, const toml::node& v,
              const std::string& what) {
  std::visit(
      [&](auto member) {
        using M = std::remove_reference_t<decltype(r.*member)>;
        if constexpr (std::is_same_v<M, std::string>) {
          bool list = f.name == "synonyms" || f.name == "local_verb_words";
          r.*member = list ? rd.WordList(v, static_cast<std::size_t>(f.width), what)
                           : rd.Text(v, static_cast<std::size_t>(f.width), what);
          if (IsTypedField<Record>(f.name)) r.*member = rd.Typed(v, r.*member, what);
        } else if constexpr (std::is_same_v<M, int16_t>) {
          r.*member = rd.Int16(v, what);
        } else if constexpr (std::is_same_v<M, bool>) {
          r.*member = rd.Bool(v, what);
        } else if constexpr (std::is_same_v<M, uint8_t>) {
          int16_t n = rd.Int16(v, what);
          if (n < 0 || n > 255) rd.Fail(v, what + " must lie between 0 and 255");
          r.*member = static_cast<uint8_t>(n);
        } else if constexpr (std::is_same_v<M, std::array<int16_t, kExitCount>>) {
          if (const toml::table* t = v.as_table()) {
            // Each exit on its own: one misspelt direction leaves the others read.
            for (auto&& [key, value] : *t)
              rd.Try([&, &key = key, &value = value] {
                auto* name = std::find_if(std::begin(kExitNames), std::end(kExitNames),
                                          [&key = key](const char* e) { return key.str() == e; });
                if (name == std::end(kExitNames))
                  rd.Fail(value, "\"" + std::string(key.str()) + "\" is no exit name" +
                                     NearNames(std::string(key.str()),
                                               {std::begin(kExitNames), std::end(kExitNames)}));
                (r.*member)[static_cast<std::size_t>(name - std::begin(kExitNames))] =
                    rd.Int16(value, "exit " + std::string(key.str()));
              });
          } else if (const toml::array* a = v.as_array(); a && a->size() == kExitCount) {
            for (std::size_t i = 0; i < kExitCount; ++i) (r.*member)[i] = rd.Int16((*a)[i], what);
          } else {
            rd.Fail(v, what + " must be a table of exits or an array of 12 numbers");
          }
        } else {
          rd.Fail(v, what + " cannot be set here");
        }
      },
      f.member);
}

struct ThingSource {
  std::set<std::string> given;  // the field names the source set
  std::map<TextKind, TextBlock> texts;
};

// Reads one record table: every key is a field of the layout or one of the thing's texts.
template <class Record>
ThingSource ReadRecord(const Reader& rd, const toml::table& t, Record& r,
                       std::span<const FieldSpec<Record>> fields,
                       std::span<const char* const> text_keys, std::span<const TextKind> kinds,
                       const std::string& what) {
  ThingSource src;
  for (auto&& [key, value] : t) {
    std::string k(key.str());
    // A field named even though it failed: "needs a name" would say the wrong thing.
    src.given.insert(k);
    rd.Try([&, &value = value] {
      auto field = std::find_if(fields.begin(), fields.end(),
                                [&](const FieldSpec<Record>& f) { return f.name == k; });
      if (field != fields.end()) {
        SetField(rd, r, *field, value, what + " " + k);
        return;
      }
      auto text = std::find_if(text_keys.begin(), text_keys.end(),
                               [&](const char* name) { return k == name; });
      if (text != text_keys.end()) {
        src.texts[kinds[static_cast<std::size_t>(text - text_keys.begin())]] =
            rd.Block(value, what + " " + k);
        return;
      }
      std::vector<std::string> known;
      for (const FieldSpec<Record>& f : fields) known.emplace_back(f.name);
      known.insert(known.end(), text_keys.begin(), text_keys.end());
      rd.Fail(value, "\"" + k + "\" is no field of " + what + NearNames(k, known));
    });
  }
  return src;
}

struct CommandSource {
  CmdEntry entry;
  int ordinal = 0;  // its place in the source
  int key = 0;
  bool has_redirect = false;
  CmdEntry redirect;
};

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
  std::array<int16_t, kTokenSlots> words{};
  std::size_t slot = 0;
  auto put = [&](int32_t value, const std::string& item) {
    if (value < -32768 || value > 32767)
      rd.Fail(n, "token word " + item + " does not fit in 16 bits");
    if (slot >= kTokenSlots) rd.Fail(n, "the tokens take more than 30 words");
    words[slot++] = static_cast<int16_t>(value);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& item = items[i];
    int32_t word;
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
    put(word, item);
    int params = TokenParamCount(static_cast<int16_t>(word));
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

bool HasRedirectToken(const std::array<int16_t, kTokenSlots>& words) {
  for (std::size_t k = 0; k < words.size(); k += 1 + TokenParamCount(words[k]))
    if ((static_cast<uint16_t>(words[k]) & 0xFF) == 127) return true;
  return false;
}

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
  int k = rkey.value_or(DefaultKey(r.cmd_verb_word));
  if (k < 0 || k >= kCmdKeyCount) rd.Fail(redirect, "the redirect key must lie between 0 and 399");
  r.cmd_verb = static_cast<int16_t>(kRedirectBase + k);
  return r;
}

CommandSource ReadCommand(const Reader& rd, const toml::table& t, int number) {
  std::string what = "command " + std::to_string(number);
  CommandSource c;
  c.ordinal = number;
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
        if (have_tokens) rd.Fail(v, what + " gives its tokens twice");
        have_tokens = true;
        c.entry.cmd_tokens = ReadTokenList(rd, name, v);
      } else if (name == "redirect") {
        redirect = v.as_table();
        if (!redirect) rd.Fail(v, "redirect must be a table");
      } else {
        rd.Fail(v, "\"" + name + "\" is no field of a command" +
                       NearNames(name, {"verb", "noun", "object", "key", "cmd_verb", "tokens",
                                        "words", "redirect"}));
      }
    });
  c.key = key.value_or(DefaultKey(c.entry.cmd_verb_word));
  if (c.key < 0 || c.key >= kCmdKeyCount) rd.Fail(t, what + ": the key must lie between 0 and 399");
  c.entry.cmd_verb = cmd_verb.value_or(static_cast<int16_t>(c.key));
  if (redirect) {
    c.has_redirect = true;
    c.redirect = ReadRedirect(rd, *redirect);
  } else if (HasRedirectToken(c.entry.cmd_tokens)) {
    rd.Fail(t, what + " uses REDIRECT but has no redirect table");
  }
  return c;
}

const toml::table* SubTable(const Reader& rd, const toml::table& root, const char* name) {
  const toml::node* n = root.get(name);
  if (!n) return nullptr;
  if (!n->is_table()) rd.Fail(*n, std::string(name) + " must be a table");
  return n->as_table();
}

// The line of every table and key, by its dotted path; the elements of the commands array by
// their place, counted from 1.
void RecordLines(const toml::node& node, const std::string& path,
                 std::map<std::string, long>& lines) {
  lines[path] = static_cast<long>(node.source().begin.line);
  std::string prefix = path.empty() ? "" : path + ".";
  if (const toml::table* t = node.as_table()) {
    for (auto&& [k, v] : *t) RecordLines(v, prefix + std::string(k.str()), lines);
  } else if (const toml::array* a = node.as_array(); a && path == "commands") {
    for (std::size_t i = 0; i < a->size(); ++i)
      RecordLines((*a)[i], prefix + std::to_string(i + 1), lines);
  }
}

void CheckKeys(const Reader& rd, const toml::table& t, std::initializer_list<const char*> known,
               const std::string& what) {
  for (auto&& [k, v] : t)
    if (std::none_of(known.begin(), known.end(), [&k = k](const char* n) { return k.str() == n; }))
      rd.Try([&, &k = k, &v = v] {
        rd.Fail(v, "\"" + std::string(k.str()) + "\" is no field of " + what +
                       NearNames(std::string(k.str()), {known.begin(), known.end()}));
      });
}

// The texts of the source, by kind and by the number of their thing (0 for the introduction).
using SourceTexts = std::map<std::pair<TextKind, int>, TextBlock>;

// What the [game] table sets that is settled only when every record is read.
struct GameTable {
  std::optional<int16_t> last_room, last_noun, last_creature;
  std::optional<bool> custom_commands;
};

// The records by number, as the source gives them, and the fields each one set.
struct SourceRecords {
  std::map<int, Room> rooms;
  std::map<int, Noun> nouns;
  std::map<int, Creature> creatures;
  std::map<int, ThingSource> given;
};

// An empty game: every question "NONE", no verb synonyms and no commands.
void StartWorld(GameData& w) {
  for (int q = 1; q <= kQuestionCount; ++q) {
    w.Questions[q] = "NONE";
    w.Answers[q] = "";
  }
  w.VerbSynonyms.fill("none");
  w.CmdFirst.fill(0);
  w.CmdLast.fill(-1);
}

GameTable ReadGameTable(const Reader& rd, const toml::table& root, GameSource& src,
                        SourceTexts& texts) {
  GameTable table;
  const toml::table* game = SubTable(rd, root, "game");
  if (!game) return table;
  for (auto&& [k, v] : *game)
    rd.Try([&, &k = k, &v = v] {
      std::string key(k.str());
      auto number = std::find_if(std::begin(kHeaderNumbers), std::end(kHeaderNumbers),
                                 [&](const HeaderNumber& h) { return h.name == key; });
      if (key == "name") {
        src.name = UpperCased(rd.Text(v, kWordWidth, "the game name"));
        // A control byte would name files that no command line names, and that the dump
        // cannot give back.
        if (src.name.empty() || src.name.find_first_of("/\\. ") != std::string::npos ||
            std::any_of(src.name.begin(), src.name.end(), IsControlByte))
          rd.Fail(v, "the game name must be a plain file name without an extension");
      } else if (key == "last_room") {
        table.last_room = rd.Int16(v, key);
      } else if (key == "last_noun") {
        table.last_noun = rd.Int16(v, key);
      } else if (key == "last_creature") {
        table.last_creature = rd.Int16(v, key);
      } else if (key == "cmd_count" || key == "carried_count" || key == "worn_count") {
        rd.Fail(v, key + " is counted by the builder");
      } else if (number != std::end(kHeaderNumbers)) {
        src.world.*number->member = rd.Int16(v, key);
      } else if (key == "custom_commands") {
        table.custom_commands = rd.Bool(v, key);
      } else if (key == "intro") {
        texts[{TextKind::Intro, 0}] = rd.Block(v, "the introduction");
      } else if (key == "title") {
        src.has_title = true;
        src.title_lines = rd.FileLines(v, "the title");
      } else if (key == "instructions") {
        src.has_instructions = true;
        src.instruction_lines = rd.FileLines(v, "the instructions");
      } else {
        std::vector<std::string> known = {"name",          "last_room",       "last_noun",
                                          "last_creature", "custom_commands", "intro",
                                          "title",         "instructions"};
        for (const HeaderNumber& h : kHeaderNumbers) known.emplace_back(h.name);
        rd.Fail(v, "\"" + key + "\" is no field of the game" + NearNames(key, known));
      }
    });
  return table;
}

void ReadQuestions(const Reader& rd, const toml::table& root, GameData& w) {
  const toml::table* questions = SubTable(rd, root, "questions");
  if (!questions) return;
  for (auto&& [k, v] : *questions)
    rd.Try([&, &k = k, &v = v] {
      int q = rd.Number(v, k.str(), 1, kQuestionCount, "question");
      const toml::table* t = v.as_table();
      if (!t) rd.Fail(v, "question " + std::to_string(q) + " must be a table");
      CheckKeys(rd, *t, {"question", "answer"}, "a question");
      if (const toml::node* n = t->get("question"))
        w.Questions[q] = rd.FileLine(*n, rd.Text(*n, kLineWidth, "the question"), "the question");
      if (const toml::node* n = t->get("answer"))
        w.Answers[q] = rd.Typed(
            *n, rd.FileLine(*n, rd.Text(*n, kLineWidth, "the answer"), "the answer"), "the answer");
    });
}

// A suggestion, or where to find the list when none is near.
std::string VerbsHint(const std::string& near) {
  return near.empty() ? " (quorl-build --verbs lists them)" : near;
}

void ReadVerbSynonyms(const Reader& rd, const toml::table& root, GameData& w) {
  const toml::table* verbs = SubTable(rd, root, "verbs");
  if (!verbs) return;
  for (auto&& [k, v] : *verbs)
    rd.Try([&, &k = k, &v = v] {
      int index = VerbNameIndex(k.str());
      if (index <= 0) {
        std::vector<std::string> names;
        for (const std::string& name : VerbNames())
          if (!name.empty() && name != "none") names.push_back(name);
        rd.Fail(v, "\"" + std::string(k.str()) + "\" is no verb name" +
                       VerbsHint(NearNames(std::string(k.str()), names, false)));
      }
      std::string what = "the synonyms of " + std::string(k.str());
      w.VerbSynonyms[static_cast<std::size_t>(index)] =
          rd.Typed(v, rd.FileLine(v, rd.WordList(v, kLineWidth, what), "a synonym line"), what);
    });
}

void ReadMessages(const Reader& rd, const toml::table& root, SourceTexts& texts) {
  const toml::table* messages = SubTable(rd, root, "messages");
  if (!messages) return;
  for (auto&& [k, v] : *messages)
    rd.Try([&, &k = k, &v = v] {
      int m = rd.Number(v, k.str(), 1, kMessageCount, "message");
      texts[{TextKind::Message, m}] = rd.Block(v, "message " + std::to_string(m));
    });
}

// Reads one table of things ("rooms", "nouns" or "creatures"), each by its number.
template <class Record>
void ReadThings(const Reader& rd, const toml::table& root, const char* table, int low, int high,
                const char* what, std::map<int, Record>& records,
                std::span<const FieldSpec<Record>> fields, std::span<const char* const> keys,
                std::span<const TextKind> kinds, SourceTexts& texts,
                std::map<int, ThingSource>& given) {
  const toml::table* t = SubTable(rd, root, table);
  if (!t) return;
  for (auto&& [k, v] : *t)
    rd.Try([&, &k = k, &v = v] {
      int n = rd.Number(v, k.str(), low, high, what);
      std::string thing = std::string(what) + " " + std::to_string(n);
      const toml::table* rec = v.as_table();
      if (!rec) rd.Fail(v, thing + " must be a table");
      Record& r = records[n];
      if constexpr (std::is_same_v<Record, Noun>) r.position = "none";
      int errors_before = rd.ErrorsSoFar();
      ThingSource ts = ReadRecord<Record>(rd, *rec, r, fields, keys, kinds, thing);
      // A misspelt field may be the name: its own error says enough.
      if (!ts.given.contains("name") && rd.ErrorsSoFar() == errors_before)
        rd.Fail(v, thing + " needs a name");
      for (auto& [kind, lines] : ts.texts) texts[{kind, n}] = lines;
      given[n] = std::move(ts);
    });
}

SourceRecords ReadAllThings(const Reader& rd, const toml::table& root, SourceTexts& texts) {
  SourceRecords s;
  ReadThings(rd, root, "rooms", kFirstRoom, kMaxRoom, "room", s.rooms,
             std::span<const FieldSpec<Room>>(kRoomFields), kRoomTextKeys, kRoomTextKinds, texts,
             s.given);
  ReadThings(rd, root, "nouns", kFirstNoun, kMaxNoun, "noun", s.nouns,
             std::span<const FieldSpec<Noun>>(kNounFields), kNounTextKeys, kNounTextKinds, texts,
             s.given);
  ReadThings(rd, root, "creatures", kFirstCreature, kMaxCreature, "creature", s.creatures,
             std::span<const FieldSpec<Creature>>(kCreatureFields), kCreatureTextKeys,
             kCreatureTextKinds, texts, s.given);
  return s;
}

// The record files: every number up to the last of its kind, the numbers the source leaves
// out as empty slots named "none".
void LayOutRecords(GameData& w, const SourceRecords& s, const GameTable& table) {
  auto highest = [](const auto& records, int none) {
    return records.empty() ? none : records.rbegin()->first;
  };
  w.LastRoom =
      static_cast<int16_t>(std::max<int>(highest(s.rooms, 1), table.last_room.value_or(1)));
  w.LastNoun =
      static_cast<int16_t>(std::max<int>(highest(s.nouns, 199), table.last_noun.value_or(199)));
  w.LastCreature =
      static_cast<int16_t>(std::max<int>(highest(s.creatures, 0), table.last_creature.value_or(0)));
  if (w.LastRoom > kMaxRoom || w.LastNoun > kMaxNoun || w.LastCreature > kMaxCreature)
    throw FormError{0, "last_room, last_noun or last_creature is past its range"};
  if (w.LastCreature > 0 && w.LastCreature < kFirstCreature) w.LastCreature = 0;

  w.rooms.assign(static_cast<std::size_t>(std::max<int>(w.LastRoom + 1, kFirstRoom)), Room{});
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) w.rooms[static_cast<std::size_t>(n)].name = "none";
  for (auto& [n, r] : s.rooms) w.RoomRec(n) = r;
  Noun empty_noun;
  empty_noun.name = empty_noun.position = "none";
  w.nouns.assign(static_cast<std::size_t>(std::max(0, w.LastNoun - kFirstNoun + 1)), empty_noun);
  for (auto& [n, r] : s.nouns) w.NounRec(n) = r;
  Creature empty_creature;
  empty_creature.name = "none";
  w.creatures.assign(static_cast<std::size_t>(std::max(0, w.LastCreature - kFirstCreature + 1)),
                     empty_creature);
  for (auto& [n, r] : s.creatures) w.CreatureRec(n) = r;
}

// What the builder counts unless the source gives it: synonyms switched on by their presence,
// the item counts, and the player's counts.
void CountWhatTheSourceLeftOut(GameData& w, std::map<int, ThingSource>& given) {
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) {
    Noun& noun = w.NounRec(n);
    if (!given[n].given.contains("has_synonyms")) noun.has_synonyms = !noun.synonyms.empty();
  }
  for (int n = kFirstCreature; n <= w.LastCreature; ++n) {
    Creature& c = w.CreatureRec(n);
    if (!given[n].given.contains("has_synonyms")) c.has_synonyms = !c.synonyms.empty();
  }
  std::map<int, int16_t> counts;
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) ++counts[w.NounRec(n).location];
  auto counted = [&](int n, int16_t& field) {
    if (!given[n].given.contains("item_count")) field = counts.contains(n) ? counts[n] : 0;
  };
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) counted(n, w.RoomRec(n).item_count);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n) counted(n, w.NounRec(n).item_count);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n) counted(n, w.CreatureRec(n).item_count);
  w.InitialCarriedCount = counts.contains(LOC_CARRIED) ? counts[LOC_CARRIED] : 0;
  w.InitialWornCount = counts.contains(LOC_WORN) ? counts[LOC_WORN] : 0;
}

// The custom commands, filed by key: each key's commands stand together, in source order,
// each followed by its redirection record.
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
  std::stable_sort(commands.begin(), commands.end(),
                   [](const CommandSource& x, const CommandSource& y) { return x.key < y.key; });
  for (const CommandSource& c : commands) {
    int first = static_cast<int>(w.commands.size()) + 1;
    w.commands.push_back(c.entry);
    src.command_ordinals.push_back(c.ordinal);
    if (c.has_redirect) {
      w.commands.push_back(c.redirect);
      src.command_ordinals.push_back(c.ordinal);
    }
    if (w.CmdLast[c.key] < 0) w.CmdFirst[c.key] = static_cast<int16_t>(first);
    w.CmdLast[c.key] = static_cast<int16_t>(w.commands.size());
  }
  if (w.commands.size() > 32767) throw FormError{0, "too many commands"};
  w.CmdCount = static_cast<int16_t>(w.commands.size());
  w.HasCustomCommands = table.custom_commands.value_or(!w.commands.empty());
  w.CommandSwitch = w.HasCustomCommands ? std::string(kCustomCommandsOn) : "FALSE";
}

// The description file: line 0 stands for "no text", so the blocks start at line 1, in the
// order of the header file.
void PlaceTexts(const SourceTexts& texts, GameSource& src) {
  GameData& w = src.world;
  src.description_lines.push_back("");
  auto place = [&](TextKind kind, int n) {
    auto it = texts.find({kind, n});
    if (it == texts.end()) return;
    if (src.description_lines.size() + it->second.size() > 32767)
      throw FormError{0, "the texts take more lines than the description file can hold"};
    DescrRef& ref = w.refs.At(kind, n);
    ref.first = static_cast<int16_t>(src.description_lines.size());
    ref.count = static_cast<int16_t>(it->second.size());
    src.description_lines.insert(src.description_lines.end(), it->second.begin(), it->second.end());
  };
  place(TextKind::Intro, 0);
  for (int m = 1; m <= kMessageCount; ++m) place(TextKind::Message, m);
  for (int n = kFirstRoom; n <= w.LastRoom; ++n)
    for (TextKind k : kRoomTextKinds) place(k, n);
  for (int n = kFirstNoun; n <= w.LastNoun; ++n)
    for (TextKind k : kNounTextKinds) place(k, n);
  for (int n = kFirstCreature; n <= w.LastCreature; ++n)
    for (TextKind k : kCreatureTextKinds) place(k, n);
}

// The [release] section: the bibliographic facts of a release, in UTF-8 as they are written.
void ReadRelease(const Reader& rd, const toml::table& root, ReleaseInfo& release) {
  const toml::table* t = SubTable(rd, root, "release");
  if (!t) return;
  release.given = true;
  const std::vector<std::string> known = {"title",    "author", "headline",    "blurb", "year",
                                          "language", "cover",  "walkthrough", "ifid"};
  for (auto&& [k, v] : *t)
    rd.Try([&, &k = k, &v = v] {
      std::string key(k.str());
      auto text = [&] {
        if (!v.is_string()) rd.Fail(v, "the release's " + key + " must be a string");
        return *v.value<std::string>();
      };
      if (key == "title") {
        release.title = text();
      } else if (key == "author") {
        release.author = text();
      } else if (key == "headline") {
        release.headline = text();
      } else if (key == "blurb") {
        release.blurb = text();
      } else if (key == "cover") {
        release.cover = text();
      } else if (key == "walkthrough") {
        release.walkthrough = text();
      } else if (key == "year") {
        std::string year = v.is_integer() ? std::to_string(*v.value<int64_t>()) : text();
        bool digits = std::all_of(year.begin(), year.end(),
                                  [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
        if (!digits || (year.size() != 4 && year.size() != 10))
          rd.Fail(v, "the release's year must be a year (2026) or a date (2026-12-31)");
        release.first_published = year;
      } else if (key == "language") {
        release.language = text();
        if (release.language.empty() ||
            !std::all_of(release.language.begin(), release.language.end(), [](char c) {
              return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
            }))
          rd.Fail(v, "the release's language must be a language tag such as en or de-CH");
      } else if (key == "ifid") {
        release.ifid = text();
        if (!IsIfid(release.ifid))
          rd.Fail(v, "the ifid \"" + release.ifid +
                         "\" is no IFID: write a UUID in capitals (8-4-4-4-12 hex digits), or "
                         "let quorl-build --release --new-ifid write one");
      } else {
        rd.Fail(v, "\"" + key + "\" is no field of the release" + NearNames(key, known));
      }
    });
}

GameSource ReadSource(const std::string& text, const std::string& file,
                      const std::string& default_name) {
  GameSource src;
  src.file = file;
  src.name = default_name;
  Reader rd(file, src.findings);
  toml::table root;
  try {
    root = toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    SyntaxProblem p = ExplainSyntaxError(text, static_cast<long>(e.source().begin.line),
                                         std::string(e.description()));
    rd.Error(p.line, p.problem);
    src.form_errors = 1;
    return src;
  }
  CheckKeys(rd, root,
            {"game", "questions", "verbs", "messages", "rooms", "nouns", "creatures", "commands",
             "release"},
            "a game source");
  RecordLines(root, "", src.lines);
  StartWorld(src.world);

  SourceTexts texts;
  GameTable table;
  SourceRecords records;
  rd.Try([&] { table = ReadGameTable(rd, root, src, texts); });
  rd.Try([&] { ReadQuestions(rd, root, src.world); });
  rd.Try([&] { ReadVerbSynonyms(rd, root, src.world); });
  rd.Try([&] { ReadMessages(rd, root, texts); });
  rd.Try([&] { records = ReadAllThings(rd, root, texts); });
  rd.Try([&] { ReadRelease(rd, root, src.release); });
  rd.Try([&] { LayOutRecords(src.world, records, table); });
  CountWhatTheSourceLeftOut(src.world, records.given);
  rd.Try([&] { FileCommands(rd, root, table, src); });
  rd.Try([&] { PlaceTexts(texts, src); });
  src.form_errors = ErrorCount(src.findings, /*strict=*/false);
  return src;
}

}  // namespace

GameSource ParseGameSource(const std::string& text, const std::string& file,
                           const std::string& default_name) {
  GameSource src = ReadSource(text, file, default_name);
  if (src.form_errors == 0) return src;
  // In the order of the source's lines (a table's keys are read in the order of their names).
  auto line = [](const Finding& f) {
    std::size_t colon = f.where.rfind(':');
    return colon == std::string::npos ? 0L : std::atol(f.where.c_str() + colon + 1);
  };
  std::stable_sort(src.findings.begin(), src.findings.end(),
                   [&](const Finding& x, const Finding& y) { return line(x) < line(y); });
  std::string all;
  for (const Finding& f : src.findings)
    if (f.severity == Severity::Error)
      all += (all.empty() ? "" : "\n") + f.where + ": " + f.problem;
  throw SourceError(all);
}

GameSource ReadGameSourceWithErrors(const std::string& text, const std::string& file,
                                    const std::string& default_name) {
  return ReadSource(text, file, default_name);
}

std::string ReadSourceText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string DefaultGameName(const std::string& path) {
  std::string stem = std::filesystem::path(path).stem().string();
  return UpperCased(Cut(stem, kWordWidth));
}

GameSource ReadGameSource(const std::string& path) {
  return ParseGameSource(ReadSourceText(path), path, DefaultGameName(path));
}

std::vector<FileImage> GameImages(const GameSource& src) {
  std::vector<FileImage> images = GameFileImages(src.world, src.description_lines, src.name);
  if (src.has_title) images.push_back({src.name + kTitleExt, TextFileBytes(src.title_lines)});
  if (src.has_instructions)
    images.push_back({src.name + kInstructionsExt, TextFileBytes(src.instruction_lines)});
  return images;
}

void WriteGame(const GameSource& src, const std::string& dir) {
  WriteGameFiles(src.world, src.description_lines, dir, src.name);
  std::string stem = dir + "/" + src.name;
  if (src.has_title) WriteTextFile(stem + kTitleExt, src.title_lines);
  if (src.has_instructions) WriteTextFile(stem + kInstructionsExt, src.instruction_lines);
}

}  // namespace quorl
