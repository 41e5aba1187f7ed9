// A game's map as a Graphviz graph: its rooms and the ways between them.
#pragma once

#include <string>

#include "format/game_data.hpp"

namespace quorl {

// The map in the DOT language: a node r<N> per room, labelled with its name and marked when it
// is the start room, dark, deadly, the end or the win; an edge per exit, labelled with its
// direction; special passages and the exits that commands link (dashed).
std::string MapDot(const GameData& world, const std::string& title);

}  // namespace quorl
