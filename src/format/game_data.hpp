// What a game's file set holds: the header values, the records and the text references, under
// the names of the file format.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/command_table.hpp"
#include "format/records.hpp"

namespace quorl {

inline constexpr int kQuestionCount = 25;
inline constexpr int kCmdKeyCount = 400;
inline constexpr int kVerbSlots = 106;
// The addressees of a sentence said to ANYBODY (or ANYONE) and to EVERYBODY (or EVERYONE): also
// the keys of their custom commands, right after those of the verb slots.
inline constexpr int16_t kAnybody = 106;
inline constexpr int16_t kEverybody = 107;
static_assert(kAnybody == kVerbSlots && kEverybody == kVerbSlots + 1);
inline constexpr int kMessageCount = 250;

// The kinds of text block, and the table each reads.
enum class TextKind {
  RoomDescr,
  Help,
  Special,
  Push,
  Pull,
  Text,
  Turn,
  Play,
  CreatureDescr,
  Message,
  Intro
};

struct TextKindInfo {
  std::string_view word;  // the kind word, as callers name it
  TextKind table;         // NOUN_DESCR reads the HELP table
  int low, high;          // the numbers the table has entries for
};

// Every kind word; NOUN_DESCR shares the table of HELP.
inline constexpr TextKindInfo kTextKinds[] = {
    {"ROOM_DESCR", TextKind::RoomDescr, 2, 199},
    {"HELP", TextKind::Help, 2, 299},
    {"SPECIAL", TextKind::Special, 2, 199},
    {"NOUN_DESCR", TextKind::Help, 2, 299},
    {"PUSH_DESCR", TextKind::Push, 200, 299},
    {"PULL_DESCR", TextKind::Pull, 200, 299},
    {"TEXT", TextKind::Text, 200, 299},
    {"TURN_DESCR", TextKind::Turn, 200, 299},
    {"PLAY_DESCR", TextKind::Play, 200, 299},
    {"CREATURE_DESCR", TextKind::CreatureDescr, 300, 399},
    {"MESSAGE", TextKind::Message, 1, 250},
    {"INTRO", TextKind::Intro, 0, 0},
};

// Text references indexed by thing or message number (entries the header did not fill are
// zero: no block).
struct TextRefs {
  std::array<std::array<DescrRef, 400>, 11> tables{};
  DescrRef& At(TextKind kind, int n) { return tables[static_cast<int>(kind)][Index(kind, n)]; }
  const DescrRef& At(TextKind kind, int n) const {
    return tables[static_cast<int>(kind)][Index(kind, n)];
  }
  bool operator==(const TextRefs&) const = default;

 private:
  static std::size_t Index(TextKind kind, int n) {
    return kind == TextKind::Intro ? 0 : static_cast<std::size_t>(n);
  }
};

// The text blocks of each kind of thing, in the order of the header file.
inline constexpr TextKind kRoomTextKinds[] = {TextKind::RoomDescr, TextKind::Help,
                                              TextKind::Special};
inline constexpr TextKind kNounTextKinds[] = {TextKind::Help, TextKind::Push, TextKind::Pull,
                                              TextKind::Text, TextKind::Turn, TextKind::Play};
inline constexpr TextKind kCreatureTextKinds[] = {TextKind::CreatureDescr};

struct GameData {
  // The header numbers, in the order of the header file.
  int16_t StartRoom = 2;
  int16_t TreasureRoom = 0;
  int16_t ResurrectionRoom = 0;
  int16_t MaxLives = 0;
  int16_t MaxScore = 0;
  int16_t LastRoom = 1;
  int16_t LastNoun = 199;
  int16_t LastCreature = 0;
  int16_t CmdCount = 0;
  int16_t InitialCarriedCount = 0;
  int16_t InitialWornCount = 0;

  // Questions and answers 1 to 25 (index 0 unused); "NONE" marks an empty question slot.
  std::array<std::string, kQuestionCount + 1> Questions;
  std::array<std::string, kQuestionCount + 1> Answers;
  std::string CommandSwitch;  // the switch line as read
  bool HasCustomCommands = false;
  std::array<int16_t, kCmdKeyCount> CmdFirst{};
  std::array<int16_t, kCmdKeyCount> CmdLast{};
  std::array<std::string, kVerbSlots> VerbSynonyms;
  TextRefs refs;

  std::vector<Room> rooms;          // indexed by room number; 0 and 1 are unused
  std::vector<Noun> nouns;          // noun n at n - 200
  std::vector<Creature> creatures;  // creature n at n - 300
  CommandTable commands;            // command n at n - 1

  bool IsRoom(int n) const { return n >= kFirstRoom && n <= LastRoom; }
  bool IsNoun(int n) const { return n >= kFirstNoun && n <= LastNoun; }
  bool IsCreature(int n) const { return n >= kFirstCreature && n <= LastCreature; }
  // A location code that names something: nowhere, the player, worn, a room, a noun or a
  // creature.
  bool IsLocationCode(int n) const {
    return n == LOC_NOWHERE || n == LOC_CARRIED || n == LOC_WORN || IsRoom(n) || IsNoun(n) ||
           IsCreature(n);
  }

  // The record of thing number n, which must be in its range.
  Room& RoomRec(int n) { return rooms[static_cast<std::size_t>(n)]; }
  Noun& NounRec(int n) { return nouns[static_cast<std::size_t>(n - kFirstNoun)]; }
  Creature& CreatureRec(int n) { return creatures[static_cast<std::size_t>(n - kFirstCreature)]; }
  const Room& RoomRec(int n) const { return rooms[static_cast<std::size_t>(n)]; }
  const Noun& NounRec(int n) const { return nouns[static_cast<std::size_t>(n - kFirstNoun)]; }
  const Creature& CreatureRec(int n) const {
    return creatures[static_cast<std::size_t>(n - kFirstCreature)];
  }
  // The creatures from the first to the last, creature n at n - kFirstCreature, to be read:
  // for the loops of every turn, which then need not look up each record.
  std::span<const Creature> Creatures() const {
    return {creatures.data(),
            static_cast<std::size_t>(std::max(LastCreature - kFirstCreature + 1, 0))};
  }

  // The name of room, noun or creature n; empty for any other number.
  std::string NameOf(int n) const {
    if (IsRoom(n)) return RoomRec(n).name;
    if (IsNoun(n)) return NounRec(n).name;
    if (IsCreature(n)) return CreatureRec(n).name;
    return "";
  }

  bool operator==(const GameData&) const = default;
};

}  // namespace quorl
