// The steps of reading a game source, in their order, and what each hands to the later ones.
#pragma once

#include <toml++/toml.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "format/game_data.hpp"
#include "game_source.hpp"
#include "source_reader.hpp"

namespace quorl::source_reading {

// The texts of the source, by kind and by the number of their thing (0 for the introduction).
using SourceTexts = std::map<std::pair<TextKind, int>, TextBlock>;

// What the [game] table sets that is settled only when every record is read.
struct GameTable {
  std::optional<int16_t> last_room, last_noun, last_creature;
  std::optional<bool> custom_commands;
};

// What the source gives for one room, noun or creature besides its fields' values.
struct ThingSource {
  std::set<std::string> given;  // the field names the source set
  std::map<TextKind, TextBlock> texts;
};

// The records by number, as the source gives them, and the fields each one set.
struct SourceRecords {
  std::map<int, Room> rooms;
  std::map<int, Noun> nouns;
  std::map<int, Creature> creatures;
  std::map<int, ThingSource> given;
};

// An empty game: every question "NONE", no verb synonyms and no commands.
void StartWorld(GameData& w);

// The game-wide tables: the [game] table, the questions, the verb synonyms, the messages.
GameTable ReadGameTable(const Reader& rd, const toml::table& root, GameSource& src,
                        SourceTexts& texts);
void ReadQuestions(const Reader& rd, const toml::table& root, GameData& w);
void ReadVerbSynonyms(const Reader& rd, const toml::table& root, GameData& w);
void ReadMessages(const Reader& rd, const toml::table& root, SourceTexts& texts);

// The rooms, nouns and creatures, each by its number.
SourceRecords ReadAllThings(const Reader& rd, const toml::table& root, SourceTexts& texts);

// The [release] section: the bibliographic facts of a release, in UTF-8 as they are written.
void ReadRelease(const Reader& rd, const toml::table& root, ReleaseInfo& release);

// The record files: every number up to the last of its kind, the numbers the source leaves
// out as empty slots named "none".
void LayOutRecords(GameData& w, const SourceRecords& s, const GameTable& table);

// What the builder counts unless the source gives it: synonyms switched on by their presence,
// the item counts, and the player's counts.
void CountWhatTheSourceLeftOut(GameData& w, std::map<int, ThingSource>& given);

// The custom commands, filed by key: each key's commands stand together, in source order,
// each followed by its redirection record.
void FileCommands(const Reader& rd, const toml::table& root, const GameTable& table,
                  GameSource& src);

// The description file: line 0 stands for "no text", so the blocks start at line 1, in the
// order of the header file.
void PlaceTexts(const SourceTexts& texts, GameSource& src);

}  // namespace quorl::source_reading
