// What the player has explored, kept beside the game (never in its state or its saved games):
// the rooms seen, the moves made between them, the exits the game listed, the things seen.
// The map and the word completion show only what is here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/game_data.hpp"

namespace quorl {

// The words of the twelve exits, in the order of a room's exits.
inline constexpr std::array<std::string_view, kExitCount> kExitWords = {
    "NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
    "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};

// One move from room to room: by an exit (its index in the room's exits) or by a passage (the
// special passage, or a custom command that moved the player).
struct MapMove {
  static constexpr int kByPassage = kExitCount;
  int16_t from = 0;
  int8_t by = 0;
  int16_t to = 0;
  bool operator==(const MapMove&) const = default;
};

struct Explored {
  // Bounds that keep the record small however long the game: every pair of rooms in both
  // directions by every way would be far more, and no game comes near it.
  static constexpr std::size_t kMaxMoves = 4096;

  std::vector<int16_t> rooms;   // in the order first seen
  std::vector<MapMove> moves;   // each once, in the order first made
  std::vector<int16_t> things;  // nouns and creatures, in the order first seen
  // For each room, the exits the game has listed there (bit i: exit i).
  std::array<uint16_t, kMaxRoom + 1> listed_exits{};
  // For each room, the exits the player tried where the game told him there was no way.
  std::array<uint16_t, kMaxRoom + 1> blocked_exits{};

  bool SawRoom(int room) const;
  bool SawThing(int n) const;
  // Each of these adds what is new and ignores the rest (and numbers outside their ranges).
  void SeeRoom(int room);
  void SeeThing(int n);
  void Move(int from, int by, int to);
  void ListExits(int room, uint16_t exits);
  void Block(int room, int exit);
  bool operator==(const Explored&) const = default;
};

// The record as bytes, for keeping beside a game (the autosave).
std::vector<uint8_t> EncodeExplored(const Explored& e);
// The record from bytes that may come from anywhere: every count and number is checked
// against the game (its rooms, nouns and creatures). Nothing when they are wrong; *error then
// says what is wrong.
std::optional<Explored> DecodeExplored(std::span<const uint8_t> bytes, const GameData& game,
                                       std::string* error = nullptr);

}  // namespace quorl
