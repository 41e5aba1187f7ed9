// The header file NAME.DA1: one value per line, in a fixed order. The reader and the writer
// below follow the same order, and the leading numbers come from one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format/game_data.hpp"
#include "platform/files.hpp"

namespace quorl {

struct HeaderNumber {
  std::string_view name;  // the name the game source uses
  int16_t GameData::*member;
};

// Lines 1 to 11 of the header file.
inline constexpr HeaderNumber kHeaderNumbers[] = {
    {"start_room", &GameData::StartRoom},
    {"treasure_room", &GameData::TreasureRoom},
    {"resurrection_room", &GameData::ResurrectionRoom},
    {"max_lives", &GameData::MaxLives},
    {"max_score", &GameData::MaxScore},
    {"last_room", &GameData::LastRoom},
    {"last_noun", &GameData::LastNoun},
    {"last_creature", &GameData::LastCreature},
    {"cmd_count", &GameData::CmdCount},
    {"carried_count", &GameData::InitialCarriedCount},
    {"worn_count", &GameData::InitialWornCount},
};

// Reads the header file into the game data, checking every line and every number's range.
// Throws GameFileError naming the file.
void ReadHeaderFile(TextInput& in, const std::string& file_name, GameData& data);

// The lines of the header file for a game (without line ends).
std::vector<std::string> HeaderFileLines(const GameData& data);

// The exact switch line that turns the custom commands on.
inline constexpr std::string_view kCustomCommandsOn = "TRUE";

}  // namespace quorl
