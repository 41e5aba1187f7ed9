// The header file NAME.DA1: one value per line, in a fixed order. The reader and the writer
// below follow the same order, and the leading numbers come from one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "world/world.hpp"

namespace quorl {

struct HeaderNumber {
  std::string_view name;  // the name the game source uses
  int16_t World::*member;
};

// Lines 1 to 11 of the header file.
inline constexpr HeaderNumber kHeaderNumbers[] = {
    {"start_room", &World::StartRoom},
    {"treasure_room", &World::TreasureRoom},
    {"resurrection_room", &World::ResurrectionRoom},
    {"max_lives", &World::MaxLives},
    {"max_score", &World::MaxScore},
    {"last_room", &World::LastRoom},
    {"last_noun", &World::LastNoun},
    {"last_creature", &World::LastCreature},
    {"cmd_count", &World::CmdCount},
    {"carried_count", &World::InitialCarriedCount},
    {"worn_count", &World::InitialWornCount},
};

// Reads the header file into the world, checking every line and every number's range.
// Throws GameFileError naming the file.
void ReadHeaderFile(TextInput& in, const std::string& file_name, World& world);

// The lines of the header file for a world (without line ends).
std::vector<std::string> HeaderFileLines(const World& world);

// The exact switch line that turns the custom commands on.
inline constexpr std::string_view kCustomCommandsOn = "TRUE";

}  // namespace quorl
