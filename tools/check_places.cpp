// Where each part of a game is written: a line of a source, a record of a file set.
#include "check_places.hpp"

#include "checker.hpp"
#include "format/game_files.hpp"
#include "format/header_file.hpp"
#include "format/verb_names.hpp"
#include "game_source.hpp"

namespace quorl {

using checking::Str;

// --- Places in a source ---

SourcePlaces::SourcePlaces(const GameSource& source) : source_(source) {}

// Finds the line of the most exact path known, dropping the last dotted part after each miss. For
// example "nouns.N.location" falls back to "nouns.N", then to "nouns", then to the file name
// alone. A stored line of 0 or less counts as a miss.
std::string SourcePlaces::At(std::string path) const {
  for (;;) {
    auto it = source_.lines.find(path);
    if (it != source_.lines.end() && it->second > 0)
      return source_.file + ":" + std::to_string(it->second);
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return source_.file;
    path.resize(dot);
  }
}

std::string SourcePlaces::Game(std::string_view field) const {
  return At("game." + std::string(field));
}
std::string SourcePlaces::Question(int q) const {
  return At("questions." + Str(q) + ".answer");
}
std::string SourcePlaces::Verb(int index) const {
  return At("verbs." + VerbNames()[static_cast<std::size_t>(index)]);
}
// The number alone picks the table, which relies on rooms, nouns and creatures having rising
// number ranges. An empty field adds no dot, so the search starts at the record itself.
std::string SourcePlaces::Thing(int n, std::string_view field) const {
  std::string table = n < kFirstNoun ? "rooms." : n < kFirstCreature ? "nouns." : "creatures.";
  return At(table + Str(n) + (field.empty() ? "" : "." + std::string(field)));
}
std::string SourcePlaces::Command(int number) const {
  // CheckIndex asks for entry 401 on the strength of the key table alone, so a number past the
  // ordinals must be caught before it is used as an index.
  if (number < 1 || number > static_cast<int>(source_.command_ordinals.size()))
    return At("commands");
  return At("commands." + Str(source_.command_ordinals[static_cast<std::size_t>(number - 1)]));
}

// --- Places in a file set ---

std::string FilePlaces::Game(std::string_view field) const {
  // The header line is the value's position in kHeaderNumbers, so reordering that table moves the
  // places reported. An unknown field gives the file name without a line.
  int line = 1;
  for (const HeaderNumber& h : kHeaderNumbers) {
    if (h.name == field) return base_ + kHeaderExt + " line " + Str(line);
    ++line;
  }
  return base_ + kHeaderExt;
}
std::string FilePlaces::Question(int q) const {
  return base_ + kHeaderExt + " line " + Str(13 + 2 * q) + " (answer " + Str(q) + ")";
}
std::string FilePlaces::Verb(int index) const {
  int line = 13 + 50 + 1 + (world_.HasCustomCommands ? 2 * kCmdKeyCount : 0) + index + 1;
  return base_ + kHeaderExt + " line " + Str(line) + " (synonyms of " +
         VerbNames()[static_cast<std::size_t>(index)] + ")";
}
// Records count from 0 in each file, so the first room, noun or creature is record 0. A record
// cannot be narrowed further, so the field is ignored.
std::string FilePlaces::Thing(int n, std::string_view) const {
  const char* ext = n < kFirstNoun ? kRoomsExt : n < kFirstCreature ? kNounsExt : kCreaturesExt;
  int first = n < kFirstNoun ? kFirstRoom : n < kFirstCreature ? kFirstNoun : kFirstCreature;
  const char* kind = n < kFirstNoun ? "room" : n < kFirstCreature ? "noun" : "creature";
  return base_ + ext + " record " + Str(n - first) + " (" + kind + " " + Str(n) + ")";
}
std::string FilePlaces::Command(int number) const {
  return base_ + kCommandsExt + " record " + Str(number - 1) + " (command " + Str(number) + ")";
}

}  // namespace quorl
