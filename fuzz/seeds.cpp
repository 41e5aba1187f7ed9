// The seed inputs of the fuzz targets, made from the games of the repository and the test
// fixtures, and the words of the fuzzer's dictionary.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "format/cmd_tokens.hpp"
#include "format/header_file.hpp"
#include "format/record_layout.hpp"
#include "format/verb_names.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/targets.hpp"
#include "game_source.hpp"
#include "world/autosave.hpp"
#include "world/explored.hpp"
#include "world/saved_game.hpp"

#ifndef QUORL_SOURCE_DIR
// As in the harness, the fallback makes the source folders relative to the working directory.
#define QUORL_SOURCE_DIR "."
#endif

namespace quorl::fuzz {

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// The game sources of the repository and the test fixtures, in a fixed order.
std::vector<std::string> Sources() {
  namespace fs = std::filesystem;
  std::vector<fs::path> paths;
  for (const char* root : {"/games", "/tests/fixtures"}) {
    // concat appends the text as it is; the / operator would take "/games" as an absolute path and
    // drop the source directory.
    fs::path dir = fs::path(QUORL_SOURCE_DIR).concat(root);
    // A missing folder is skipped, since the recursive iterator would throw on it.
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".toml") paths.push_back(e.path());
  }
  // Directory iteration has no set order; sorting keeps the numbering of the seed files the same
  // from run to run.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> sources;
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sources.push_back(text.str());
  }
  return sources;
}

// Writes the layout that LoaderTarget takes apart: for each extension, in the order of
// kLoaderFileOrder, a two-byte length and then that many bytes. Both sides must change together.
Bytes LoaderInput(const MemoryFiles& files, const std::string& base) {
  Bytes input;
  for (const char* ext : kLoaderFileOrder) {
    const Bytes* file = files.Bytes(base + ext);
    // A file is cut to 65534 bytes so that its length fits in two bytes. A file the set lacks gets
    // the kLoaderAbsent mark, and no bytes follow it.
    std::size_t length = file ? std::min<std::size_t>(file->size(), 0xFFFE) : kLoaderAbsent;
    // Low byte first: a length of 300 (0x012C) is written as 0x2C, 0x01.
    input.push_back(static_cast<uint8_t>(length & 0xFF));
    input.push_back(static_cast<uint8_t>(length >> 8));
    if (file) input.insert(input.end(), file->begin(), file->begin() + static_cast<long>(length));
  }
  return input;
}

// Builds what RestoreTarget reads: the game's number in the first byte, then the saved game as
// text with each line ended by CR LF.
Bytes SavedGameInput(int which, const Game& g) {
  Bytes input{static_cast<uint8_t>(which)};
  for (const std::string& line : SavedGameLines(g)) {
    input.insert(input.end(), line.begin(), line.end());
    input.push_back('\r');
    input.push_back('\n');
  }
  return input;
}

// Sessions: the game (0 the demo, 1 the game made for fuzzing) and the keys.
struct Session {
  // Becomes the first byte of the seed. Inside this file the struct's name hides the Session that
  // RunLikeTheProgram takes.
  uint8_t game;
  std::string_view keys;
};

// The keys are copied into the seed unchanged, so each script has to carry its own line ends, the
// last one included.
constexpr Session kSessions[] = {
    {0,
     "get lamp and north\nn\nget logbook\nread logbook\ns\nne\nn\nwear coat\ns\nne\n"
     "talk to maggie\nthe mainland\nask maggie about rat\nsw\nn\ne\nd\nget key\nu\n"},
    {0,
     "get lamp\nn\nn\ne\nd\nget key\nu\nshoot rat with pistol\nu\nopen door\n"
     "unlock door with key\nopen door\ne\nget can\nput logbook in crate\nopen chest\n"},
    {0, "get lamp\nn\nn\nget logbook\nup\nfill lamp\nkindle\nscore\n"},
    {0, "n\nnw\n"},
    {0, "s\nenter\n"},
    {0, "save\nGAME1\nn\nrestore\nGAME1\nscore\n"},
    {1,
     "probe\ntest\nwarp\njuggle\nhoard\nshed\nshuffle\nmangle\nherd\nfiddle\ntally\n\n"
     "showoff\nquiz\n7\nquiz\n3\nBLUE\nquiz\n3\nRED\nFOUR\ntweak\ncount\nchain\nnudge box\nping\n"},
    {1, "get key\nred\nget key\nbone\nget keys\nget all\ndrop all\nexamine key\ngold\n"},
    {1, "n\nattack troll\nget sword\nkill troll with sword\nget pistol\nshoot troll\n"},
    {1,
     "get lamp\nturn lamp\nget coin from box\nput coin in box\nclose box\nopen box\n"
     "push button\npull button\neat bread\ndrink water\nwear cloak\nremove cloak\n"},
    {1, "cat, probe\nanybody, test\neverybody, wait\ntell cat to probe\nsqueeze\ne\nw\nu\n"},
    {1, "s\nget potion\ndrink potion\ny\nget flute\nplay flute\nse\n"},
    {1,
     "get dagger\nthrow dagger at red guard\nget dagger\nthrow dagger at blue guard\n"
     "get dagger\nattack blue guard with dagger\nget water\nthrow water at cat\n"
     "throw lamp at blue guard\nkill cat\n"},
    {1,
     "get dagger\nn\nthrow dagger at troll\nget water\nthrow water at troll\nget sword\n"
     "throw sword at troll\n"},
    {1, "n\nget pistol\nshoot troll\nshoot troll\nshoot troll\n"},
    {1, "finish\nd\n"},
    {1, "debugcommands\nprobe\nping\nfinish\nn\n"},
};

// Custom commands from the input: five commands, each a list of the table's first tokens
// with small parameters, then the keys.
Bytes CommandsSeed() {
  Bytes seed = {2, 4};
  for (uint8_t c = 0; c < 5; ++c) {
    // The five commands get the numbers 20, 29, 38, 47 and 56.
    seed.push_back(static_cast<uint8_t>(20 + c * 9));  // which command
    seed.push_back(kTokenSlots);
    // Each command starts 30 further on than the one before: the first is filled with 0, 1, 2 and
    // so on, the second with 30, 31, 32.
    for (uint8_t k = 0; k < kTokenSlots; ++k) seed.push_back(static_cast<uint8_t>(c * 30 + k));
  }
  for (char ch : std::string_view("probe\ntest\nwarp\nquiz\n3\nchain\n"))
    seed.push_back(static_cast<uint8_t>(ch));
  return seed;
}

}  // namespace

// Each branch must write the input layout of the target it names, the leading choice byte
// included. An unknown name gives an empty list, which quorl-fuzz-seeds reports as an error.
std::vector<Bytes> Seeds(std::string_view target) {
  std::vector<Bytes> seeds;
  if (target == "builder") {
    // The builder target takes the source text itself, so nothing is built here and a source that
    // fails to build is still a seed.
    for (const std::string& source : Sources()) seeds.push_back(ToBytes(source));
  } else if (target == "loader") {
    for (const std::string& source : Sources()) {
      std::string base;
      // Here each source has to build: a SourceError is not caught and would end the whole list.
      MemoryFiles files = BuildInMemory(source, base);
      seeds.push_back(LoaderInput(files, base));
    }
  } else if (target == "restore") {
    for (int which = 0; which < kFixedGameCount; ++which) {
      const LoadedGame& fixed = FixedGame(which);
      // Two saves for each game: one with no keys typed, and one after some taking and moving
      // about.
      for (const char* keys : {"", "GET ALL\nN\nGET ALL\nE\nU\nS\nD\n"}) {
        MemoryGame m(fixed.files, keys);
        ResetTo(m.g, fixed);
        // The run stops when the keys are used up, and that end is caught inside, so m.g can still
        // be read for the state it reached.
        RunLikeTheProgram(m.g);
        seeds.push_back(SavedGameInput(which, m.g));
      }
    }
  } else if (target == "map") {
    // The records of walks through both fixed games, the player in each room in turn.
    for (int which = 0; which < kFixedGameCount; ++which) {
      const LoadedGame& fixed = FixedGame(which);
      MemoryGame m(fixed.files, "LIST EXITS\nN\nLIST EXITS\nE\nW\nS\nS\nU\nD\nNE\nSW\nIN\n");
      ResetTo(m.g, fixed);
      RunLikeTheProgram(m.g);
      Bytes record = EncodeExplored(m.g.extras.explored);
      // The index one past the last room is included on purpose: MapTarget then falls back to the
      // start room. The limit of 128 is there because the index has only the seven bits above the
      // game's bit.
      for (std::size_t room = 0; room <= m.g.extras.explored.rooms.size() && room < 128; ++room) {
        // Game 1 and room 5 give 1 | 10 = 11, which MapTarget splits again into 11 & 1 = 1 and 11
        // >> 1 = 5.
        Bytes seed{static_cast<uint8_t>(which | room << 1)};
        seed.insert(seed.end(), record.begin(), record.end());
        seeds.push_back(seed);
      }
    }
  } else if (target == "autosave") {
    for (int which = 0; which < kFixedGameCount; ++which) {
      const LoadedGame& fixed = FixedGame(which);
      MemoryGame m(fixed.files, "GET ALL\nN\nGET ALL\nE\nU\nS\nD\nDROP ALL\n");
      ResetTo(m.g, fixed);
      RunLikeTheProgram(m.g);
      // The fingerprint must be the "fuzz" that AutosaveTarget passes to ResumeAutosave.
      std::string bytes =
          MakeAutosave(m.g, m.g.session.undo, "fuzz", AutosaveExtras{"move", "What Now?", {}});
      // Each autosave is written twice. With 0 the target reads its bytes as they are; with 0x80
      // it replaces the last four by a new check sum, so changes made to that seed get past the
      // check.
      for (uint8_t seal : {0, 0x80}) {
        Bytes seed{static_cast<uint8_t>(which | seal)};
        seed.insert(seed.end(), bytes.begin(), bytes.end());
        seeds.push_back(seed);
      }
    }
  } else if (target == "session") {
    for (const Session& session : kSessions) {
      // The braces make one element that holds the game's number; parentheses would make that many
      // zero bytes.
      Bytes seed{session.game};
      seed.insert(seed.end(), session.keys.begin(), session.keys.end());
      seeds.push_back(seed);
    }
    seeds.push_back(CommandsSeed());
  }
  return seeds;
}

// The result holds views and not copies, so the tables behind the names must outlive it.
std::vector<std::string_view> DictionaryWords() {
  std::vector<std::string_view> words = {
      "ANY",         "NONE",       "END OF FILE",  "COLOR",       "none",     "TRUE",
      "FALSE",       "verbose",    "brief",        "has",         "has not",  "open",
      "closed",      "on",         "off",          "locked",      "unlocked", "can_shoot",
      "cant_shoot",  "VERB",       "NOUN",         "OBJECT",      "NAME",     "[game]",
      "[verbs]",     "[messages]", "[[commands]]", "[rooms.",     "[nouns.",  "[creatures.",
      "[questions.", "tokens = ",  "words = ",     "redirect = ", "question", "answer",
      "intro",       "title",      "instructions", "key",         "verb",     "noun",
      "object",      "cmd_verb",   "\"\"\"",       " THEN ",      " AND ",    "ALL",
      "IT",          "THEM",       "AGAIN",        "EVERYBODY",   "ANYBODY"};
  for (const TokenInfo& t : TokenTable()) words.push_back(t.mnemonic);
  // "none" is left out because the fixed list above already has it; no other repeat is filtered.
  for (const std::string& v : VerbNames())
    if (v != "none") words.push_back(v);
  // From here on the names come from the format's own tables, so an entry added to one of them
  // reaches the dictionary without a change here.
  for (const HeaderNumber& h : kHeaderNumbers) words.push_back(h.name);
  for (const auto& f : kRoomFields) words.push_back(f.name);
  for (const auto& f : kNounFields) words.push_back(f.name);
  for (const auto& f : kCreatureFields) words.push_back(f.name);
  for (const char* e : kExitNames) words.push_back(e);
  for (const char* k : kRoomTextKeys) words.push_back(k);
  for (const char* k : kNounTextKeys) words.push_back(k);
  for (const char* k : kCreatureTextKeys) words.push_back(k);
  return words;
}

}  // namespace quorl::fuzz
