// Reading the game-wide tables of a source: [game], [questions], [verbs] and [messages].
#include <algorithm>

#include "format/header_file.hpp"
#include "format/verb_names.hpp"
#include "near_names.hpp"
#include "source_steps.hpp"
#include "text/text.hpp"

namespace quorl::source_reading {

namespace {

// A suggestion, or where to find the list when none is near.
std::string VerbsHint(const std::string& near) {
  return near.empty() ? " (quorl-build --verbs lists them)" : near;
}

}  // namespace

// Gives w the values of a source that sets nothing. The readers below write only what the source
// names, so this has to run before them: run afterwards, it would wipe the questions, answers and
// synonyms they read.
void StartWorld(GameData& w) {
  for (int q = 1; q <= kQuestionCount; ++q) {
    w.Questions[q] = "NONE";
    w.Answers[q] = "";
  }
  w.VerbSynonyms.fill("none");
  // First 0 with last -1 is an empty range: counting from first up to and including last takes no
  // step.
  w.CmdFirst.fill(0);
  w.CmdLast.fill(-1);
}

// Returns the last_* numbers and custom_commands for the caller to use, while the other fields go
// straight into src and texts. Without a [game] table it returns the defaults of GameTable and
// leaves src and texts untouched.
GameTable ReadGameTable(const Reader& rd, const toml::table& root, GameSource& src,
                        SourceTexts& texts) {
  GameTable table;
  const toml::table* game = SubTable(rd, root, "game");
  if (!game) return table;
  // Each key runs in its own rd.Try, so a bad value ends the reading of that key alone and the
  // keys after it are still read.
  for (auto&& [k, v] : *game)
    rd.Try([&, &k = k, &v = v] {
      std::string key(k.str());
      // Looked up for each key but tested only after the branches for fixed names, so a name found
      // in both places is handled by the earlier branch.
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
        // The counts get a branch of their own so that the author learns why they are refused,
        // instead of being told that the field is unknown.
        rd.Fail(v, key + " is counted by the builder");
      } else if (number != std::end(kHeaderNumbers)) {
        // The table entry holds a pointer to a member of the world, and -> binds tighter than .*,
        // so this assigns to the field that the entry points at. A number added to kHeaderNumbers
        // needs no new branch here.
        src.world.*number->member = rd.Int16(v, key);
      } else if (key == "custom_commands") {
        table.custom_commands = rd.Bool(v, key);
      } else if (key == "intro") {
        // There is one introduction, so its number in the key is 0; messages and things use their
        // own numbers there.
        texts[{TextKind::Intro, 0}] = rd.Block(v, "the introduction");
      } else if (key == "title") {
        // Set before the lines are read: a title that fails to read still counts as given. The
        // instructions below work the same way.
        src.has_title = true;
        src.title_lines = rd.FileLines(v, "the title");
      } else if (key == "instructions") {
        src.has_instructions = true;
        src.instruction_lines = rd.FileLines(v, "the instructions");
      } else {
        // These names feed the suggestion for a misspelt key and repeat the branches above by
        // hand. A new branch needs its name here too, or NearNames cannot propose it.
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
      // The key itself is the number: [questions.2] fills Questions[2] and Answers[2]. Slot 0 is
      // not reachable, as the range starts at 1.
      int q = rd.Number(v, k.str(), 1, kQuestionCount, "question");
      const toml::table* t = v.as_table();
      if (!t) rd.Fail(v, "question " + std::to_string(q) + " must be a table");
      CheckKeys(rd, *t, {"question", "answer"}, "a question");
      // Both keys are optional. One left out keeps what w already held, which after StartWorld is
      // "NONE" for the question and an empty answer.
      if (const toml::node* n = t->get("question"))
        w.Questions[q] = rd.FileLine(*n, rd.Text(*n, kLineWidth, "the question"), "the question");
      // The answer passes through rd.Typed as well, unlike the question, because the player has to
      // type it.
      if (const toml::node* n = t->get("answer"))
        w.Answers[q] = rd.Typed(
            *n, rd.FileLine(*n, rd.Text(*n, kLineWidth, "the answer"), "the answer"), "the answer");
    });
}

void ReadVerbSynonyms(const Reader& rd, const toml::table& root, GameData& w) {
  const toml::table* verbs = SubTable(rd, root, "verbs");
  if (!verbs) return;
  for (auto&& [k, v] : *verbs)
    rd.Try([&, &k = k, &v = v] {
      int index = VerbNameIndex(k.str());
      // Index 0 is refused together with the negative results, so slot 0 of VerbSynonyms cannot be
      // set from a source.
      if (index <= 0) {
        std::vector<std::string> names;
        // Empty names and "none" stand for no verb an author could mean, so they are kept out of
        // the suggestions.
        for (const std::string& name : VerbNames())
          if (!name.empty() && name != "none") names.push_back(name);
        rd.Fail(v, "\"" + std::string(k.str()) + "\" is no verb name" +
                       VerbsHint(NearNames(std::string(k.str()), names, false)));
      }
      std::string what = "the synonyms of " + std::string(k.str());
      // The checks run from the inside out: the words are joined within the line width, then
      // tested as a line of the file, then as typed words. The result replaces the "none" from
      // StartWorld.
      w.VerbSynonyms[static_cast<std::size_t>(index)] =
          rd.Typed(v, rd.FileLine(v, rd.WordList(v, kLineWidth, what), "a synonym line"), what);
    });
}

void ReadMessages(const Reader& rd, const toml::table& root, SourceTexts& texts) {
  const toml::table* messages = SubTable(rd, root, "messages");
  if (!messages) return;
  for (auto&& [k, v] : *messages)
    rd.Try([&, &k = k, &v = v] {
      // The number is checked before the text is read, so a key out of range adds no entry to
      // texts.
      int m = rd.Number(v, k.str(), 1, kMessageCount, "message");
      texts[{TextKind::Message, m}] = rd.Block(v, "message " + std::to_string(m));
    });
}

}  // namespace quorl::source_reading
