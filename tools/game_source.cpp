// Reading a game source.
#include "game_source.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "text/cp437.hpp"
#include "text/text.hpp"
#include "world/cmd_tokens.hpp"
#include "world/game_files.hpp"
#include "world/header_file.hpp"
#include "world/record_layout.hpp"
#include "world/scramble.hpp"
#include "world/verb_names.hpp"

namespace quorl {

namespace {

using TextBlock = std::vector<std::string>;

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
    throw SourceError(file_, static_cast<long>(at.source().begin.line), problem);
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
    for (const toml::node& w : *words) list += Text(w, kWordWidth, "a word of " + what) + " ";
    if (list.size() > width)
      Fail(n, what + " makes a line of " + std::to_string(list.size()) + " characters; at most " +
                  std::to_string(width) + " fit");
    return list;
  }

  int Number(const toml::node& at, std::string_view key, int low, int high,
             const std::string& what) const {
    int value = 0;
    auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || p != key.data() + key.size() || value < low || value > high)
      Fail(at, what + " numbers run from " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not \"" + std::string(key) + "\"");
    return value;
  }

  const std::string& file() const { return file_; }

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
            for (auto&& [key, value] : *t) {
              auto* name = std::find_if(std::begin(kExitNames), std::end(kExitNames),
                                        [&key = key](const char* e) { return key.str() == e; });
              if (name == std::end(kExitNames))
                rd.Fail(value, "\"" + std::string(key.str()) + "\" is no exit name");
              (r.*member)[static_cast<std::size_t>(name - std::begin(kExitNames))] =
                  rd.Int16(value, "exit " + std::string(key.str()));
            }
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
    auto field = std::find_if(fields.begin(), fields.end(),
                              [&](const FieldSpec<Record>& f) { return f.name == k; });
    if (field != fields.end()) {
      SetField(rd, r, *field, value, what + " " + k);
      src.given.insert(k);
      continue;
    }
    auto text = std::find_if(text_keys.begin(), text_keys.end(),
                             [&](const char* name) { return k == name; });
    if (text != text_keys.end()) {
      src.texts[kinds[static_cast<std::size_t>(text - text_keys.begin())]] =
          rd.Block(value, what + " " + k);
      continue;
    }
    rd.Fail(value, "\"" + k + "\" is no field of " + what);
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

std::optional<int64_t> ParseInteger(const std::string& s) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// "FLAG_SET 5 MESSAGE 3 DONE": mnemonics or token numbers, each followed by its parameters.
std::array<int16_t, kTokenSlots> ParseTokens(const Reader& rd, const toml::node& n) {
  std::string text = rd.Text(n, 4096, "tokens");
  std::vector<std::string> items = SplitBlanks(text);
  std::array<int16_t, kTokenSlots> words{};
  std::size_t slot = 0;
  auto put = [&](int64_t value, const std::string& item) {
    if (value < -32768 || value > 32767)
      rd.Fail(n, "token word " + item + " does not fit in 16 bits");
    if (slot >= kTokenSlots) rd.Fail(n, "the tokens take more than 30 words");
    words[slot++] = static_cast<int16_t>(value);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& item = items[i];
    int64_t word;
    if (auto number = ParseInteger(item)) {
      word = *number;
    } else if (const TokenInfo* t = TokenByMnemonic(UpperCased(item))) {
      word = t->code;
    } else {
      rd.Fail(n, "\"" + item + "\" is no token name");
    }
    put(word, item);
    int params = TokenParamCount(static_cast<int16_t>(word));
    for (int p = 0; p < params; ++p) {
      if (i + 1 >= items.size() || !ParseInteger(items[i + 1]))
        rd.Fail(n, "token " + item + " needs " + std::to_string(params) + " number" +
                       (params > 1 ? "s" : "") + " after it");
      put(*ParseInteger(items[i + 1]), items[i + 1]);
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

CommandSource ReadCommand(const Reader& rd, const toml::table& t, int number) {
  std::string what = "command " + std::to_string(number);
  CommandSource c;
  c.ordinal = number;
  c.entry.cmd_verb_word = c.entry.cmd_noun_word = c.entry.cmd_object_word = "ANY";
  std::optional<int16_t> cmd_verb;
  std::optional<int> key;
  bool have_tokens = false;
  const toml::table* redirect = nullptr;
  for (auto&& [k, v] : t) {
    std::string name(k.str());
    if (name == "verb")
      c.entry.cmd_verb_word = rd.Typed(v, rd.Text(v, kWordWidth, what + " verb"), what + " verb");
    else if (name == "noun")
      c.entry.cmd_noun_word = rd.Typed(v, rd.Text(v, kWordWidth, what + " noun"), what + " noun");
    else if (name == "object")
      c.entry.cmd_object_word =
          rd.Typed(v, rd.Text(v, kWordWidth, what + " object"), what + " object");
    else if (name == "key")
      key = rd.Int16(v, what + " key");
    else if (name == "cmd_verb")
      cmd_verb = rd.Int16(v, what + " cmd_verb");
    else if (name == "tokens" || name == "words") {
      if (have_tokens) rd.Fail(v, what + " gives its tokens twice");
      have_tokens = true;
      if (name == "tokens") {
        c.entry.cmd_tokens = ParseTokens(rd, v);
      } else {
        const toml::array* a = v.as_array();
        if (!a || a->size() > kTokenSlots)
          rd.Fail(v, "words must be an array of at most 30 numbers");
        for (std::size_t i = 0; i < a->size(); ++i)
          c.entry.cmd_tokens[i] = rd.Int16((*a)[i], "a word");
      }
    } else if (name == "redirect") {
      redirect = v.as_table();
      if (!redirect) rd.Fail(v, "redirect must be a table");
    } else {
      rd.Fail(v, "\"" + name + "\" is no field of a command");
    }
  }
  c.key = key.value_or(DefaultKey(c.entry.cmd_verb_word));
  if (c.key < 0 || c.key >= kCmdKeyCount) rd.Fail(t, what + ": the key must lie between 0 and 399");
  c.entry.cmd_verb = cmd_verb.value_or(static_cast<int16_t>(c.key));
  if (redirect) {
    c.has_redirect = true;
    CmdEntry& r = c.redirect;
    r.cmd_verb_word = r.cmd_noun_word = r.cmd_object_word = "ANY";
    std::optional<int> rkey;
    for (auto&& [k, v] : *redirect) {
      std::string name(k.str());
      if (name == "verb")
        r.cmd_verb_word = rd.Typed(v, rd.Text(v, kWordWidth, "redirect verb"), "redirect verb");
      else if (name == "noun")
        r.cmd_noun_word = rd.Typed(v, rd.Text(v, kWordWidth, "redirect noun"), "redirect noun");
      else if (name == "object")
        r.cmd_object_word =
            rd.Typed(v, rd.Text(v, kWordWidth, "redirect object"), "redirect object");
      else if (name == "key")
        rkey = rd.Int16(v, "redirect key");
      else
        rd.Fail(v, "\"" + name + "\" is no field of a redirection");
    }
    int k = rkey.value_or(DefaultKey(r.cmd_verb_word));
    if (k < 0 || k >= kCmdKeyCount)
      rd.Fail(*redirect, "the redirect key must lie between 0 and 399");
    r.cmd_verb = static_cast<int16_t>(kRedirectBase + k);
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
      rd.Fail(v, "\"" + std::string(k.str()) + "\" is no field of " + what);
}

}  // namespace

GameSource ParseGameSource(const std::string& text, const std::string& file,
                           const std::string& default_name) {
  GameSource src;
  Reader rd(file, src.findings);
  toml::table root;
  try {
    root = toml::parse(text, file);
  } catch (const toml::parse_error& e) {
    throw SourceError(file, static_cast<long>(e.source().begin.line), std::string(e.description()));
  }
  CheckKeys(rd, root,
            {"game", "questions", "verbs", "messages", "rooms", "nouns", "creatures", "commands"},
            "a game source");

  src.file = file;
  RecordLines(root, "", src.lines);
  World& w = src.world;
  src.name = default_name;
  for (int q = 1; q <= kQuestionCount; ++q) {
    w.Questions[q] = "NONE";
    w.Answers[q] = "";
  }
  w.VerbSynonyms.fill("none");
  w.CmdFirst.fill(0);
  w.CmdLast.fill(-1);

  std::map<std::pair<TextKind, int>, TextBlock> texts;
  std::optional<int16_t> last_room, last_noun, last_creature;
  std::optional<bool> switch_on;

  if (const toml::table* game = SubTable(rd, root, "game")) {
    for (auto&& [k, v] : *game) {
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
        last_room = rd.Int16(v, key);
      } else if (key == "last_noun") {
        last_noun = rd.Int16(v, key);
      } else if (key == "last_creature") {
        last_creature = rd.Int16(v, key);
      } else if (key == "cmd_count" || key == "carried_count" || key == "worn_count") {
        rd.Fail(v, key + " is counted by the builder");
      } else if (number != std::end(kHeaderNumbers)) {
        w.*number->member = rd.Int16(v, key);
      } else if (key == "custom_commands") {
        switch_on = rd.Bool(v, key);
      } else if (key == "intro") {
        texts[{TextKind::Intro, 0}] = rd.Block(v, "the introduction");
      } else if (key == "title") {
        src.has_title = true;
        src.title_lines = rd.FileLines(v, "the title");
      } else if (key == "instructions") {
        src.has_instructions = true;
        src.instruction_lines = rd.FileLines(v, "the instructions");
      } else {
        rd.Fail(v, "\"" + key + "\" is no field of the game");
      }
    }
  }

  if (const toml::table* questions = SubTable(rd, root, "questions")) {
    for (auto&& [k, v] : *questions) {
      int q = rd.Number(v, k.str(), 1, kQuestionCount, "question");
      const toml::table* t = v.as_table();
      if (!t) rd.Fail(v, "question " + std::to_string(q) + " must be a table");
      CheckKeys(rd, *t, {"question", "answer"}, "a question");
      if (const toml::node* n = t->get("question"))
        w.Questions[q] = rd.FileLine(*n, rd.Text(*n, kLineWidth, "the question"), "the question");
      if (const toml::node* n = t->get("answer"))
        w.Answers[q] = rd.Typed(
            *n, rd.FileLine(*n, rd.Text(*n, kLineWidth, "the answer"), "the answer"), "the answer");
    }
  }

  if (const toml::table* verbs = SubTable(rd, root, "verbs")) {
    for (auto&& [k, v] : *verbs) {
      int index = VerbNameIndex(k.str());
      if (index <= 0) rd.Fail(v, "\"" + std::string(k.str()) + "\" is no verb name");
      std::string what = "the synonyms of " + std::string(k.str());
      w.VerbSynonyms[static_cast<std::size_t>(index)] =
          rd.Typed(v, rd.FileLine(v, rd.WordList(v, kLineWidth, what), "a synonym line"), what);
    }
  }

  if (const toml::table* messages = SubTable(rd, root, "messages")) {
    for (auto&& [k, v] : *messages) {
      int m = rd.Number(v, k.str(), 1, kMessageCount, "message");
      texts[{TextKind::Message, m}] = rd.Block(v, "message " + std::to_string(m));
    }
  }

  // The records, by number; numbers the source leaves out are empty slots named "none".
  std::map<int, Room> rooms;
  std::map<int, Noun> nouns;
  std::map<int, Creature> creatures;
  std::map<int, ThingSource> given;
  auto read_things = [&](const char* table, int low, int high, const char* what, auto& records,
                         auto fields, std::span<const char* const> keys,
                         std::span<const TextKind> kinds) {
    const toml::table* t = SubTable(rd, root, table);
    if (!t) return;
    for (auto&& [k, v] : *t) {
      int n = rd.Number(v, k.str(), low, high, what);
      const toml::table* rec = v.as_table();
      if (!rec) rd.Fail(v, std::string(what) + " " + std::to_string(n) + " must be a table");
      auto& r = records[n];
      using R = std::remove_reference_t<decltype(r)>;
      if constexpr (std::is_same_v<R, Noun>) r.position = "none";
      ThingSource ts = ReadRecord<R>(rd, *rec, r, fields, keys, kinds,
                                     std::string(what) + " " + std::to_string(n));
      if (!ts.given.contains("name"))
        rd.Fail(v, std::string(what) + " " + std::to_string(n) + " needs a name");
      for (auto& [kind, lines] : ts.texts) texts[{kind, n}] = lines;
      given[n] = std::move(ts);
    }
  };
  read_things("rooms", kFirstRoom, kMaxRoom, "room", rooms,
              std::span<const FieldSpec<Room>>(kRoomFields), kRoomTextKeys, kRoomTextKinds);
  read_things("nouns", kFirstNoun, kMaxNoun, "noun", nouns,
              std::span<const FieldSpec<Noun>>(kNounFields), kNounTextKeys, kNounTextKinds);
  read_things("creatures", kFirstCreature, kMaxCreature, "creature", creatures,
              std::span<const FieldSpec<Creature>>(kCreatureFields), kCreatureTextKeys,
              kCreatureTextKinds);

  auto highest = [](const auto& records, int none) {
    return records.empty() ? none : records.rbegin()->first;
  };
  w.LastRoom = static_cast<int16_t>(std::max<int>(highest(rooms, 1), last_room.value_or(1)));
  w.LastNoun = static_cast<int16_t>(std::max<int>(highest(nouns, 199), last_noun.value_or(199)));
  w.LastCreature =
      static_cast<int16_t>(std::max<int>(highest(creatures, 0), last_creature.value_or(0)));
  if (w.LastRoom > kMaxRoom || w.LastNoun > kMaxNoun || w.LastCreature > kMaxCreature)
    throw SourceError(file, 0, "last_room, last_noun or last_creature is past its range");
  if (w.LastCreature > 0 && w.LastCreature < kFirstCreature) w.LastCreature = 0;

  w.rooms.assign(static_cast<std::size_t>(std::max<int>(w.LastRoom + 1, kFirstRoom)), Room{});
  for (int n = kFirstRoom; n <= w.LastRoom; ++n) w.rooms[static_cast<std::size_t>(n)].name = "none";
  for (auto& [n, r] : rooms) w.RoomRec(n) = r;
  Noun empty_noun;
  empty_noun.name = empty_noun.position = "none";
  w.nouns.assign(static_cast<std::size_t>(std::max(0, w.LastNoun - kFirstNoun + 1)), empty_noun);
  for (auto& [n, r] : nouns) w.NounRec(n) = r;
  Creature empty_creature;
  empty_creature.name = "none";
  w.creatures.assign(static_cast<std::size_t>(std::max(0, w.LastCreature - kFirstCreature + 1)),
                     empty_creature);
  for (auto& [n, r] : creatures) w.CreatureRec(n) = r;

  // What the builder counts: synonyms switched on by their presence, the item counts, and the
  // player's counts.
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

  // The custom commands, filed by key: each key's commands stand together, in source order,
  // each followed by its redirection record.
  std::vector<CommandSource> commands;
  if (const toml::node* n = root.get("commands")) {
    const toml::array* a = n->as_array();
    if (!a || !a->is_array_of_tables())
      rd.Fail(*n, "commands must be an array of tables ([[commands]])");
    for (std::size_t i = 0; i < a->size(); ++i)
      commands.push_back(ReadCommand(rd, *(*a)[i].as_table(), static_cast<int>(i + 1)));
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
  if (w.commands.size() > 32767) throw SourceError(file, 0, "too many commands");
  w.CmdCount = static_cast<int16_t>(w.commands.size());
  w.HasCustomCommands = switch_on.value_or(!w.commands.empty());
  w.command_switch = w.HasCustomCommands ? std::string(kCustomCommandsOn) : "FALSE";

  // The description file: line 0 stands for "no text", so the blocks start at line 1.
  src.description_lines.push_back("");
  auto place = [&](TextKind kind, int n) {
    auto it = texts.find({kind, n});
    if (it == texts.end()) return;
    if (src.description_lines.size() + it->second.size() > 32767)
      throw SourceError(file, 0, "the texts take more lines than the description file can hold");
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
  return src;
}

GameSource ReadGameSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  std::string stem = std::filesystem::path(path).stem().string();
  return ParseGameSource(text.str(), path, UpperCased(Cut(stem, kWordWidth)));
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
