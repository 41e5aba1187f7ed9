// The dumper.
#include "game_dump.hpp"

#include <map>
#include <sstream>

#include "format/cmd_tokens.hpp"
#include "format/game_file_error.hpp"
#include "format/game_files.hpp"
#include "format/header_file.hpp"
#include "format/record_layout.hpp"
#include "format/verb_names.hpp"
#include "game_source.hpp"
#include "platform/posix_files.hpp"
#include "text/cp437.hpp"
#include "text/text.hpp"

namespace quorl {

namespace {

// A TOML basic string of a text in the PC character set.
std::string Quote(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\0')
      out += "\\u0000";
    else
      AppendUtf8(out, Cp437Glyph(static_cast<uint8_t>(c)));
  }
  return out + "\"";
}

// A multi-line string, one text line a line.
std::string QuoteLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return "\"\"";
  // TOML drops the line break right after the opening quotes, so the first text line starts the
  // value.
  std::string out = "\"\"\"\n";
  for (const std::string& line : lines) {
    std::string q = Quote(line);
    // Quote does the escaping and its outer quotes are cut off again: say "hi" comes back as "say
    // \"hi\"" and loses its first and last character. With inner quotes escaped, no run of three
    // can close the string early.
    out += q.substr(1, q.size() - 2) + "\n";
  }
  return out + "\"\"\"";
}

// The words of a list written as the builder writes them, or nothing when the list is not
// in that form.
std::optional<std::vector<std::string>> CanonicalWords(const std::string& list) {
  // The size test keeps a single blank from counting as both the leading and the trailing one.
  if (list.size() < 2 || list.front() != ' ' || list.back() != ' ') return std::nullopt;
  std::vector<std::string> words;
  std::string rebuilt = " ";
  std::istringstream in(list);
  std::string w;
  while (in >> w) {
    words.push_back(w);
    rebuilt += w + " ";
  }
  // Comparing with the rebuilt list catches what splitting hides: " CAN TIN " rebuilds to itself,
  // while two blanks between the words rebuild to one and the list is refused.
  if (rebuilt != list || words.empty()) return std::nullopt;
  for (const std::string& word : words)
    if (word.find_first_of("\t\v\f\r\n") != std::string::npos) return std::nullopt;
  return words;
}

// A list in the builder's form becomes an array, " CAN TIN " giving ["CAN", "TIN"]; another is
// written as one plain string, so its exact blanks are kept.
std::string WordListValue(const std::string& list) {
  auto words = CanonicalWords(list);
  if (!words) return Quote(list);
  std::string out = "[";
  for (std::size_t i = 0; i < words->size(); ++i) out += (i ? ", " : "") + Quote((*words)[i]);
  return out + "]";
}

// Reads the lines of one text until its block ends. A ref whose first is below 1 stands for no
// text, and callers test for that before they come here.
std::vector<std::string> Block(PagedFile& file, const DescrRef& ref) {
  std::vector<std::string> lines;
  DescriptionBlock block(file, ref);
  while (!block.AtEnd()) lines.push_back(block.Next());
  return lines;
}

// Writes one "name = value" line for each field that differs from defaults. The visitor receives a
// member pointer and chooses the TOML form from the member's type at compile time.
template <class Record>
void DumpFields(std::ostream& out, const Record& r, const Record& defaults,
                std::span<const FieldSpec<Record>> fields) {
  for (const auto& f : fields) {
    std::visit(
        [&](auto member) {
          using M = std::remove_cvref_t<decltype(r.*member)>;
          // The name is written even when it equals the default, so a slot named "none" that
          // differs elsewhere still shows its name.
          if (r.*member == defaults.*member && f.name != "name") return;
          out << f.name << " = ";
          if constexpr (std::is_same_v<M, std::string>) {
            bool list = f.name == "synonyms" || f.name == "local_verb_words";
            out << (list ? WordListValue(r.*member) : Quote(r.*member));
          } else if constexpr (std::is_same_v<M, bool>) {
            out << ((r.*member) ? "true" : "false");
          } else if constexpr (std::is_same_v<M, int16_t> || std::is_same_v<M, uint8_t>) {
            // The cast matters for uint8_t, which a stream would print as a character instead of a
            // number.
            out << static_cast<int>(r.*member);
          } else {
            out << "{ ";
            bool first = true;
            // What remains is the array of exits. Its index picks the name from kExitNames, and
            // zero entries, which lead nowhere, are skipped.
            for (std::size_t i = 0; i < (r.*member).size(); ++i) {
              if ((r.*member)[i] == 0) continue;
              out << (first ? "" : ", ") << kExitNames[i] << " = " << (r.*member)[i];
              first = false;
            }
            out << " }";
          }
          out << "\n";
        },
        f.member);
  }
}

// The tokens as names and numbers, or nothing when they do not read as whole tokens.
std::optional<std::string> TokenText(const std::array<int16_t, kTokenSlots>& words) {
  // Trailing zeros are cut, but zero parameters of the last token are not lost: with a
  // two-parameter token in slot 0 followed by 4 and 0, last is 1, yet the loop below still writes
  // both parameters.
  int last = kTokenSlots - 1;
  while (last >= 0 && words[static_cast<std::size_t>(last)] == 0) --last;
  std::string text;
  for (int k = 0; k <= last;) {
    int16_t word = words[static_cast<std::size_t>(k)];
    int params = TokenParamCount(word);
    // A token whose parameters would run past the last slot is not whole; the caller then writes
    // all slots as plain numbers.
    if (k + params >= kTokenSlots) return std::nullopt;
    // The mnemonic is used only when its code equals the whole word; another word is written as
    // its number, so its value is kept.
    const TokenInfo* t = TokenByCode(word);
    text += (text.empty() ? "" : " ") +
            (t && t->code == word ? std::string(t->mnemonic) : std::to_string(word));
    for (int p = 1; p <= params; ++p)
      text += " " + std::to_string(words[static_cast<std::size_t>(k + p)]);
    k += params + 1;
  }
  return text;
}

// The [game] table: the header values that differ from an empty game (the counts the builder
// makes are left out), the introduction, and the title and instructions files.
void DumpGameTable(std::ostream& out, const GameData& w, Files& files, const std::string& base,
                   PagedFile& description) {
  // The name is in the PC character set, as the files are named; the source is UTF-8 throughout.
  out << "# " << Cp437ToUtf8(base) << ", written by quorl-dump.\n\n[game]\nname = " << Quote(base)
      << "\n";
  GameData defaults;
  for (const HeaderNumber& h : kHeaderNumbers) {
    std::string_view n = h.name;
    if (n == "cmd_count" || n == "carried_count" || n == "worn_count") continue;
    // These four are written even when they equal the defaults; other numbers appear only when
    // they differ.
    if (n == "start_room" || n == "last_room" || n == "last_noun" || n == "last_creature" ||
        w.*h.member != defaults.*h.member)
      out << n << " = " << w.*h.member << "\n";
  }
  // The flag is written only when it disagrees with the presence of commands: set with commands in
  // the list, it needs no line.
  if (w.HasCustomCommands != !w.commands.empty())
    out << "custom_commands = " << (w.HasCustomCommands ? "true" : "false") << "\n";
  const DescrRef& intro = w.refs.At(TextKind::Intro, 0);
  if (intro.first >= 1) out << "intro = " << QuoteLines(Block(description, intro)) << "\n";
  auto text_file = [&](const char* ext, const char* key) {
    // A missing title or instructions file is no error; its key is left out. A file without lines
    // gives an empty string.
    auto in = files.OpenText(base + ext);
    if (!in) return;
    std::vector<std::string> lines;
    while (!in->AtEnd()) lines.push_back(in->ReadLine(100000));
    out << key << " = " << QuoteLines(lines) << "\n";
  };
  text_file(kTitleExt, "title");
  text_file(kInstructionsExt, "instructions");
}

// The questions, the verb synonyms and the messages that the game sets.
void DumpQuestionsVerbsMessages(std::ostream& out, const GameData& w, PagedFile& description) {
  for (int q = 1; q <= kQuestionCount; ++q) {
    // An answer kept under a question named "NONE" is still written; only a slot empty in both is
    // skipped.
    if (w.Questions[q] == "NONE" && w.Answers[q].empty()) continue;
    out << "\n[questions." << q << "]\nquestion = " << Quote(w.Questions[q])
        << "\nanswer = " << Quote(w.Answers[q]) << "\n";
  }
  bool verbs_header = false;
  for (int v = 1; v < kVerbSlots; ++v) {
    if (w.VerbSynonyms[v] == "none") continue;
    // The header waits for the first entry, so a game without verb synonyms gets no empty table.
    // The messages below do the same.
    if (!verbs_header) out << "\n[verbs]\n";
    verbs_header = true;
    out << VerbNames()[static_cast<std::size_t>(v)] << " = " << WordListValue(w.VerbSynonyms[v])
        << "\n";
  }
  bool messages_header = false;
  for (int m = 1; m <= kMessageCount; ++m) {
    const DescrRef& ref = w.refs.At(TextKind::Message, m);
    if (ref.first < 1) continue;
    if (!messages_header) out << "\n[messages]\n";
    messages_header = true;
    out << m << " = " << QuoteLines(Block(description, ref)) << "\n";
  }
}

// Picks the accessor by record type at compile time, which lets DumpThings serve rooms, nouns and
// creatures with one body.
template <class Record>
const Record& RecordAt(const GameData& w, int n) {
  if constexpr (std::is_same_v<Record, Room>)
    return w.RoomRec(n);
  else if constexpr (std::is_same_v<Record, Noun>)
    return w.NounRec(n);
  else
    return w.CreatureRec(n);
}

// The records of one kind of thing, each with its texts. A record is left out when it is an
// empty slot that the builder makes by itself: named "none", holding the things that lie in
// it, its synonyms switched on by their presence.
template <class Record>
void DumpThings(std::ostream& out, const GameData& w, PagedFile& description, const char* table,
                int first, int last, std::map<int, int16_t>& counts,
                std::span<const FieldSpec<Record>> fields, std::span<const TextKind> kinds,
                std::span<const char* const> keys) {
  for (int n = first; n <= last; ++n) {
    const Record& r = RecordAt<Record>(w, n);
    Record d;
    d.name = "none";
    // With two nouns lying in room 5, the default count for room 5 is 2, so a stored 2 is no
    // difference. Testing contains first keeps counts[n] from adding entries to the shared map.
    d.item_count = counts.contains(n) ? counts[n] : 0;
    if constexpr (std::is_same_v<Record, Noun>) d.position = "none";
    if constexpr (!std::is_same_v<Record, Room>) d.has_synonyms = !r.synonyms.empty();
    // The texts are gathered before the header is written, because a slot equal to its default is
    // still dumped when it has a text. kinds and keys run in parallel.
    std::string t;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const DescrRef& ref = w.refs.At(kinds[i], n);
      if (ref.first >= 1)
        t += std::string(keys[i]) + " = " + QuoteLines(Block(description, ref)) + "\n";
    }
    if (r == d && t.empty()) continue;
    out << "\n[" << table << "." << n << "]\n";
    DumpFields<Record>(out, r, d, fields);
    out << t;
  }
}

// The custom commands in file order, each with its key, its tokens by name where they read as
// whole tokens, and the redirection record that follows it.
void DumpCommands(std::ostream& out, const GameData& w) {
  // Command numbers start at 1 and each key owns an inclusive range: with CmdFirst 10 and CmdLast
  // 12, command 11 has that key. A negative CmdLast marks a key without a range, the first match
  // wins, and a command in no range gets 0.
  auto key_of = [&](int i) {
    for (int k = 0; k < kCmdKeyCount; ++k)
      if (w.CmdLast[k] >= 0 && i >= w.CmdFirst[k] && i <= w.CmdLast[k]) return k;
    return 0;
  };
  for (std::size_t i = 0; i < w.commands.size(); ++i) {
    const CmdEntry c = w.commands[i].Decode();
    int number = static_cast<int>(i) + 1;
    int key = key_of(number);
    out << "\n[[commands]]\n";
    if (c.cmd_verb_word != "ANY") out << "verb = " << Quote(c.cmd_verb_word) << "\n";
    if (c.cmd_noun_word != "ANY") out << "noun = " << Quote(c.cmd_noun_word) << "\n";
    if (c.cmd_object_word != "ANY") out << "object = " << Quote(c.cmd_object_word) << "\n";
    out << "key = " << key << "\n";
    // The stored verb number is written only where it departs from the key found by range.
    if (c.cmd_verb != key) out << "cmd_verb = " << c.cmd_verb << "\n";
    if (auto tokens = TokenText(c.cmd_tokens)) {
      if (!tokens->empty()) out << "tokens = " << Quote(*tokens) << "\n";
    } else {
      // Tokens that do not read as whole are written slot by slot, zeros included, so nothing is
      // lost.
      out << "words = [";
      for (std::size_t k = 0; k < c.cmd_tokens.size(); ++k)
        out << (k ? ", " : "") << c.cmd_tokens[k];
      out << "]\n";
    }
    // A redirection record right after an ordinary command belongs to it.
    if (c.cmd_verb < kRedirectBase && i + 1 < w.commands.size() &&
        w.commands[i + 1].cmd_verb() >= kRedirectBase && key_of(number + 1) == key) {
      // Advancing i here consumes the redirection record, so the loop does not write it again as a
      // command. Its key is stored above kRedirectBase: kRedirectBase + 7 is written as key 7.
      const CmdEntry r = w.commands[++i].Decode();
      out << "redirect = { verb = " << Quote(r.cmd_verb_word)
          << ", noun = " << Quote(r.cmd_noun_word) << ", object = " << Quote(r.cmd_object_word)
          << ", key = " << (r.cmd_verb - kRedirectBase) << " }\n";
    }
  }
}

}  // namespace

std::string DumpGame(const std::string& dir, const std::string& base) {
  PosixFiles files;
  // The file names used from here on carry no directory, so the change must come before the
  // reading.
  if (!files.ChangeDirectory(dir)) throw GameFileError(dir, "no such directory");
  return DumpGame(files, base);
}

std::string DumpGame(Files& files, const std::string& base) {
  GameData w;
  ReadGameFiles(files, base, w);
  std::string dname = base + kDescriptionExt;
  // Records of one byte let PagedFile address the file by bytes; the record count is then its size
  // divided by kDescriptionRecordSize, without a partial last record.
  auto records = files.OpenRecords(dname, 1);
  if (!records) throw GameFileError(dname, "the file is missing or cannot be read");
  PagedFile description(std::move(records), dname);
  // This must come before the dumping, which follows the references into the description file.
  CheckTextRefs(w, static_cast<int32_t>(description.Size() / kDescriptionRecordSize), dname);

  std::ostringstream out;
  DumpGameTable(out, w, files, base, description);
  DumpQuestionsVerbsMessages(out, w, description);
  std::map<int, int16_t> counts;
  // Nouns are counted by location once, before the tables, since rooms, nouns and creatures can
  // all hold things and take their default item_count from here.
  for (const Noun& n : w.nouns) ++counts[n.location];
  DumpThings<Room>(out, w, description, "rooms", kFirstRoom, w.LastRoom, counts, kRoomFields,
                   kRoomTextKinds, kRoomTextKeys);
  DumpThings<Noun>(out, w, description, "nouns", kFirstNoun, w.LastNoun, counts, kNounFields,
                   kNounTextKinds, kNounTextKeys);
  DumpThings<Creature>(out, w, description, "creatures", kFirstCreature, w.LastCreature, counts,
                       kCreatureFields, kCreatureTextKinds, kCreatureTextKeys);
  DumpCommands(out, w);
  return out.str();
}

}  // namespace quorl
